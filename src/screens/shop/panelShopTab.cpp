/*
 * Lays out one button per offered kind of item and reports changes of tab to a single listener.
 * Both a tap and the initial selection in addTouchListener end in onClick, which marks the button,
 * calls the listener with the old and new tab, and then remembers the new one.
 */
#include "screens/shop/panelShopTab.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Sprite.h"
#include "screens/shop/shopTabButton.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/ZOrder.h"

using namespace engine;

namespace {
// The order here is the order of the tabs from left to right, and the number of entries sets their
// width.
constexpr TSHOP_TYPE kOfferedTypes[] = {TSHOP_REWIND, TSHOP_HINT, TSHOP_POINT};
constexpr Size kWoodOverhang{10, 14};
constexpr Point kTabPressOffset{4, -4};
}  // namespace

panelShopTab* panelShopTab::create(Size size) {
    return engine::create<panelShopTab>(size);
}

bool panelShopTab::init(Size size) {
    setSize(size);
    setTouchEnabled(false);
    content()->add(Sprite::create("user_back"), center())->setSize(size + kWoodOverhang);

    // A strip 576 wide gives three tabs of 192, with centres at 96, 288 and 480.
    const float tabWidth = size.width / std::size(kOfferedTypes);
    Point at(tabWidth / 2, size.height / 2);
    for (const TSHOP_TYPE type : kOfferedTypes) {
        shopTabButton* const button = placeButton(content(), shopTabButton::create(type),
                                                  {.at = at, .z = zorder::kContent}, {}, kTabPressOffset);
        button->addTouchListener([this](TSHOP_TYPE tab) {
            playFx(FX_CLICK);
            onClick(tab);
        });
        _vecButton.push_back(button);
        at.x += tabWidth;
    }
    return true;
}

// The listener is stored before the selection, so it hears of the first tab too, with TSHOP_NONE
// as the tab left. Values outside the enum's range are clamped: -1 becomes TSHOP_REWIND and 9
// becomes TSHOP_POINT.
void panelShopTab::addTouchListener(TSHOP_TYPE tab, Listener listener) {
    _fnListener = std::move(listener);
    onClick(std::clamp(tab, TSHOP_REWIND, TSHOP_POINT));
}

void panelShopTab::onClick(TSHOP_TYPE tab) {
    for (shopTabButton* button : _vecButton) button->select(button->getType() == tab);
    // A tap on the current tab does not reach the listener. The old value is still needed for the
    // call, so it is replaced only afterwards.
    if (tab != _nCurTab && _fnListener) _fnListener(_nCurTab, tab);
    _nCurTab = tab;
}

void panelShopTab::resetBadge(TSHOP_TYPE type) {
    for (shopTabButton* button : _vecButton) {
        if (button->getType() == type) button->resetBadgeNum(true);
    }
}
