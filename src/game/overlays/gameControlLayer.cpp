/*
 * Builds the in-game menu: a touch blocker over the window, a bar whose buttons depend on the type
 * of game, a close button and a slider that hangs below the bar. The close button and a tap on the
 * backdrop both end in gameScene::onClickMenuBtn. The button handlers look the scene up when they
 * are clicked, not when the menu is built.
 */
#include "game/overlays/gameControlLayer.h"

#include "engine/scene/Sprite.h"
#include "game/GameManager.h"
#include "game/board/scaleControl.h"
#include "game/overlays/OverlayBar.h"
#include "game/panels/GameActions.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/panel/Plates.h"

namespace anchor = engine::anchor;

namespace {

/// Up to this many stones, a game against the computer can be called off.
constexpr int kMostStonesToCancel = 4;
constexpr float kSliderGap = 10;

}  // namespace

gameControlLayer* gameControlLayer::create() {
    return engine::create<gameControlLayer>();
}

bool gameControlLayer::init() {
    add(makeTouchBlocker(gameManager()._sWinSize))->onTap([this] { onBackdropTapped(); });

    const TGAME_TYPE type = gameManager()._nGameType;
    const bool hasButtons = type == TGAME_AI || type == TGAME_ONLINE;
    Node* panel = add(Node::create(), zorder::kFace);
    layOutOverlayBar(panel, LOWER_BAR_Y, anchor::kBottom);
    if (hasButtons) {
        addButtons(panel);
    } else {
        // Only the slider is left, with the close button on top of it; the bar still holds its taps.
        panel->removeChildren();
    }
    // Without buttons it drops from the bar's top edge to its bottom edge, just above the slider.
    placeButton(panel, spriteButton::create("btn_close"),
                {.at = {panel->width(), hasButtons ? panel->height() : 0},
                 .z = 1,
                 .anchor = anchor::kBottomRight,
                 .scale = 0.6},
                withClick(onGameScene(&gameScene::onClickMenuBtn)), {});
    _pSlider = panel->place(scaleControl::create(), {.at = {0, -kSliderGap}, .anchor = anchor::kTopLeft});
    return true;
}

void gameControlLayer::addButtons(Node* panel) {
    const bool online = gameManager()._nGameType == TGAME_ONLINE;
    // Calling off and resigning exclude each other: with 4 stones the bar offers only the cancel
    // button, with 5 it goes on to resigning.
    if (!online && countStonesInPlay() <= kMostStonesToCancel) {
        addBarButton(panel, woodTextButton::CANCEL, 0, withClick(onGameScene(&gameScene::cancel)));
        return;
    }
    // Resigning stands alone in the middle, or moves 140 to the left to make room for the draw
    // button.
    const bool withDraw = online && mayOfferDraw();
    addBarButton(panel, woodTextButton::RESIGN, withDraw ? -BAR_BUTTON_OFFSET : 0,
                 withClick(onGameScene(&gameScene::giveup)));
    if (withDraw) {
        addBarButton(panel, woodTextButton::REQ_DRAW, BAR_BUTTON_OFFSET,
                     withClick(onGameScene(&gameScene::requestDraw)));
    }
}

void gameControlLayer::onBackdropTapped() {
    // A tap that the slider claims as part of a drag must not close the menu. The slider is asked
    // first, so it is asked even when no scene is left.
    if (_pSlider->takeDragging() || !gameScene::_this) return;
    playFx(FX_CLICK);
    gameScene::_this->onClickMenuBtn();
}
