/*
 * Lays itself out as a bar at half the height of the play area, with two buttons that pass the
 * acceptance or the refusal to the game scene's rqDrawRespose. It does not remove itself after a
 * click.
 */
#include "game/overlays/rcvDrawBtnLayer.h"

#include "game/overlays/OverlayBar.h"
#include "game/panels/GameActions.h"
#include "online/match/GameMessage.h"

rcvDrawBtnLayer* rcvDrawBtnLayer::create() {
    return engine::create<rcvDrawBtnLayer>();
}

bool rcvDrawBtnLayer::init() {
    layOutOverlayBar(this, gameScene::getPlayArea().height / 2, engine::anchor::kCenter);
    addBarButton(this, woodTextButton::ACCEPT, -BAR_BUTTON_OFFSET,
                 withClick(onGameScene(&gameScene::rqDrawRespose, PACKET_DRAW_ACCEPT)));
    addBarButton(this, woodTextButton::REJECT, BAR_BUTTON_OFFSET,
                 withClick(onGameScene(&gameScene::rqDrawRespose, PACKET_DRAW_REJECT)));
    return true;
}
