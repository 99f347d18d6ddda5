/*
 * Shows a title on a wooden bar and, on the menu, a button to the shop. setTabIdx() turns a tab
 * into a title and makes the shop button visible; a screen that calls setTitle() alone keeps it
 * hidden. Either way the text is kept in _strTitle and reaches the label through hiddenSetTitle(),
 * at once or while the bar is out of sight.
 */
#include "screens/menu/panelMainTitle.h"

#include <array>

#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/GameManager.h"
#include "game/Navigation.h"
#include "screens/menu/mainTabButton.h"
#include "screens/shop/shopPopup.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/label/Labels.h"

namespace act = engine::act;
namespace anchor = engine::anchor;
using engine::Point;

namespace {

constexpr float kTitleWoodStretch = 200.f / 150;
constexpr float kWoodOverhang = 10;
constexpr float kMaxTitleWidth = 600;
constexpr float kShopButtonMargin = 5;
constexpr float kWithdrawSeconds = 0.1f;

// Indexed by TBTN_TYPE, so the order must follow the enum, the free board included.
constexpr std::array<TSHOP_TYPE, mainTabButton::TAB_COUNT> kShopTabs{TSHOP_REWIND, TSHOP_POINT, TSHOP_HINT,
                                                                     TSHOP_SEARCH, TSHOP_POINT};

}  // namespace

panelMainTitle* panelMainTitle::create() {
    return engine::create<panelMainTitle>();
}

bool panelMainTitle::init() {
    setSize({gameManager()._sVisibleSize.width, HEIGHT});
    setAnchor(anchor::kTop);
    setPosition(restPosition());

    Node* const wood =
        place(engine::Sprite::create("user_back"),
              {.at = {width() / 2, -kWoodOverhang}, .z = zorder::kBoard, .anchor = anchor::kBottom});
    wood->setScale({width() / wood->width(), kTitleWoodStretch});

    _pTitle =
        add(makeLabel({}, {.size = 54, .color = palette::kBrown, .outline = 2}), center(), zorder::kContent);
    _pShopBtn = placeButton(this, spriteButton::create("btn_shop"),
                            {.at = {width() - kShopButtonMargin, HEIGHT / 2},
                             .z = zorder::kContent,
                             .anchor = anchor::kRight,
                             .visible = false},
                            [this] { onClickShop(); });
    return true;
}

// Measured from the window's full height and not the visible one, as the bar is anchored by its
// top edge.
Point panelMainTitle::restPosition() {
    return {gameManager()._sVisibleSize.width / 2, gameManager()._sWinSize.height};
}

void panelMainTitle::setTabIdx(int tab, bool animate) {
    _nTabIdx = tab;
    // Tab 2, for example, looks up the text MAIN_TITLE_2.
    setTitle(localized(StrUtil::format("MAIN_TITLE_%d", tab)), animate);
    _pShopBtn->setVisible(true);
}

void panelMainTitle::setTitle(const std::string& text, bool animate) {
    _strTitle = text;
    // A withdrawal that is still running is left alone; when it reaches its call it sets the text
    // in _strTitle, which is already the new one.
    if (!animate) return hiddenSetTitle();

    const float banner = gameManager()._sWinSize.height - gameManager()._sVisibleSize.height;
    // The bar, the wood that hangs 10 below it and the banner's height are all cleared: with a
    // banner of 100 the bar rises by 210.
    const Point outOfSight = restPosition() + Point(0, HEIGHT + kWoodOverhang + banner);
    // Drops an earlier withdrawal, so that two do not move the bar at once. Both targets are fixed
    // points, so the bar returns to its proper place even if it was stopped halfway.
    stopActions();
    run({act::moveTo(kWithdrawSeconds, outOfSight), act::call([this] { hiddenSetTitle(); }),
         act::moveTo(kWithdrawSeconds, restPosition())});
}

void panelMainTitle::hiddenSetTitle() {
    _pTitle->setText(_strTitle);
    shrinkToWidth(_pTitle, kMaxTitleWidth);
}

void panelMainTitle::showBackBtn(std::function<void()> handler) {
    placeBackButton(this, {50, HEIGHT / 2}, std::move(handler));
}

void panelMainTitle::onClickShop() {
    // The index is -1 until setTabIdx() is called, and any int can be passed there, so it is
    // checked before it is used on the array.
    if (_nTabIdx < 0 || _nTabIdx >= mainTabButton::TAB_COUNT) return;
    shopPopup::create(kShopTabs[_nTabIdx])->_pDelegate = this;
}

void panelMainTitle::shopValueChanged() {
    // The bar shows nothing that can be bought, so it leaves the update to the menu.
    refreshMainMenu();
}
