/*
 * Lays out the tab buttons and turns a tap, or the saved choice, into a change of page. Both ways
 * lead to onClick(), which marks the button, stores the tab and then tells the listener. The bar
 * itself makes no pages.
 */
#include "screens/menu/panelMainTab.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "game/GameManager.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/ZOrder.h"

namespace {

constexpr std::array kOfferedTabs{mainTabButton::TAB_AI, mainTabButton::TAB_ONLINE, mainTabButton::TAB_QUIZ,
                                  mainTabButton::TAB_SETTING};
constexpr float kWoodStretch = 2;
constexpr engine::Point kTabPressOffset{4, -4};

}  // namespace

panelMainTab* panelMainTab::create() {
    return engine::create<panelMainTab>();
}

bool panelMainTab::init() {
    setSize({gameManager()._sVisibleSize.width, HEIGHT});
    setAnchor(engine::anchor::kBottom);
    setPosition({width() / 2, gameManager().getBannerHeight()});

    Node* const wood = add(engine::Sprite::create("user_back"), center(), zorder::kBoard);
    wood->setScale({width() / wood->width(), kWoodStretch});

    // Each tab is centred in an equal share: a bar 720 wide puts four tabs at 90, 270, 450 and
    // 630.
    const float pitch = width() / kOfferedTabs.size();
    float x = pitch / 2;
    for (const Tab tab : kOfferedTabs) {
        _pButtons[tab] = placeButton(this, mainTabButton::create(tab),
                                     {.at = {x, HEIGHT / 2}, .z = zorder::kContent}, {}, kTabPressOffset);
        _pButtons[tab]->addTouchListener([this](Tab tapped) {
            // The sound belongs to the tap, so a tab selected through onClick() from code is
            // silent.
            playFx(FX_CLICK);
            onClick(tapped);
        });
        x += pitch;
    }
    return true;
}

void panelMainTab::addTouchListener(Listener listener) {
    _fnListener = std::move(listener);
    const int saved = gameManager().MainTabIdx;
    // Clamping guards against a saved value outside the tabs: -1 becomes TAB_AI and 9 becomes
    // TAB_SETTING.
    onClick(std::clamp(static_cast<Tab>(saved), mainTabButton::TAB_AI, mainTabButton::TAB_SETTING));
}

void panelMainTab::onClick(Tab tab) {
    // Walks the offered tabs, as the free board's entry in _pButtons is null. Selecting the free
    // board leaves no button marked.
    for (const Tab offered : kOfferedTabs) _pButtons[offered]->select(offered == tab);

    // Stored first: the records that a new page shows are those of the stored tab.
    if (gameManager().MainTabIdx.exchange(tab) != tab) gameManager().saveAllData();
    // Compared with _nCurTab and not with the stored tab: at the start the saved tab equals the
    // stored one, so nothing is written, yet the listener still hears of the change from TAB_NONE.
    if (tab != _nCurTab && _fnListener) _fnListener(_nCurTab, tab);
    _nCurTab = tab;
}
