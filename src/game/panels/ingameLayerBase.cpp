/*
 * Builds the wooden bars of the game screen and their buttons, which call operations of the game
 * scene. The base makes the wood and, if asked, the menu button; the top bar adds resigning and
 * the draw offer, and its init must have run before resetBtn.
 */
#include "game/panels/ingameLayerBase.h"

#include "engine/scene/Sprite.h"
#include "game/GameManager.h"
#include "game/panels/GameActions.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/panel/Plates.h"

bool ingameLayerBase::init(bool withMenu) {
    setSize({gameManager()._sVisibleSize.width, kBarHeight});
    setAnchor(engine::anchor::kCenter);

    engine::Sprite* wood = engine::Sprite::create("user_back");
    // Only the width follows the screen: wood 360 wide on a screen of 720 is stretched by 2, while
    // the height is doubled on any screen.
    _pBack = place(wood, {.at = center(), .z = zorder::kBoard, .scale = {width() / wood->width(), 2}});
    if (withMenu) {
        _pMenuButton = placeButton(
            this, spriteButton::create("btn_menu"),
            {.at = {width(), BUTTON_ROW_Y}, .z = zorder::kContent, .anchor = engine::anchor::kRight},
            withClick(onGameScene(&gameScene::onClickMenuBtn)), {3, -3});
    }
    return true;
}

ingameBottomLayer* ingameBottomLayer::create() {
    return engine::create<ingameBottomLayer>();
}

ingameTopLayer* ingameTopLayer::create() {
    return engine::create<ingameTopLayer>();
}

bool ingameTopLayer::init() {
    // Calls the overload with withMenu, so _pMenuButton stays null in this bar.
    if (!init(false)) return false;
    addBarButton(this, woodTextButton::RESIGN, -BAR_BUTTON_OFFSET, onGameScene(&gameScene::giveup));
    _pDrawButton =
        addBarButton(this, woodTextButton::REQ_DRAW, BAR_BUTTON_OFFSET, onGameScene(&gameScene::requestDraw));
    return true;
}

void ingameTopLayer::resetBtn() {
    _pDrawButton->setEnabled(mayOfferDraw());
}
