/*
 * Lays out the buttons for the end of a game and carries out what they ask for. Online, rematch
 * and review share one place and setBtnState decides which of them shows; in other games both are
 * there. Rematch and exit may first pass through a full-screen advertisement, and go on only if
 * this layer is still on the screen.
 */
#include "game/overlays/resultBtnLayer.h"

#include <utility>

#include "game/GameManager.h"
#include "game/Navigation.h"
#include "game/data/moreDataMgr.h"
#include "game/overlays/OverlayBar.h"
#include "game/overlays/messageLayer.h"
#include "game/panels/GameActions.h"
#include "online/match/gameCenterMpSvr.h"
#include "screens/lists/recordHistoryLayer.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/Texts.h"

namespace {
constexpr float kOuterOfThreeOffset = 210;
}

resultBtnLayer* resultBtnLayer::create() {
    return engine::create<resultBtnLayer>();
}

bool resultBtnLayer::init() {
    layOutOverlayBar(this, LOWER_BAR_Y, engine::anchor::kBottom);
    // Online, the review takes the place of the rematch.
    const bool online = gameManager()._nGameType == TGAME_ONLINE;
    // Three buttons stand at -210, 0 and 210; online, the two places are -140 and 140.
    const float outer = online ? BAR_BUTTON_OFFSET : kOuterOfThreeOffset;
    _pRematch = addBarButton(this, woodTextButton::REMATCH, -outer, [this] { rematch(); });
    _pReview = addBarButton(this, woodTextButton::REVIEW, online ? -outer : 0, withClick(review));
    addBarButton(this, woodTextButton::EXIT, outer, [this] { exitGame(); });
    // Needs both button pointers, so it comes after they are set.
    setBtnState();
    return true;
}

// Can be called again whenever the opponent's presence changes, as the online choice is made
// afresh each time. A button disabled for a cancelled game is not enabled again here.
void resultBtnLayer::setBtnState() {
    if (gameManager()._nGameType == TGAME_ONLINE) {
        _pRematch->setVisible(gameManager().isOpExists());
        _pReview->setVisible(!_pRematch->isVisible());
    }
    // A cancelled game leaves no record.
    if (gameScene::_this && gameScene::_this->getMyResult() == GAMERESULT::TRESULT_CANCEL)
        _pReview->setEnabled(false);
}

void resultBtnLayer::rematch() {
    // Only the first press counts, and the flag is never cleared, so a second tap cannot send
    // another request or ask for another advertisement.
    if (std::exchange(_bPressed, true)) return;
    playFx(FX_CLICK);
    const bool firstRequest = gameManager().requestRematch() == 1;
    if (gameManager()._nGameType != TGAME_ONLINE) {
        // The computer always agrees.
        afterFullAds(this, AdPacing::Sparing, [] { gameManager().requestRematch(); });
        return;
    }
    // A duration of 0 keeps the notice blinking until the next message. The packet below is sent
    // whether or not this was the first request.
    if (firstRequest && gameScene::_this)
        gameScene::_this->getMessageLayer()->setMessage(localized("MSG_REQ_REMATCH"), 0);
    gameCenterMpSvr::getInstance()->sendPacketCmd(PACKET_REMATCH);
}

void resultBtnLayer::review() {
    recordHistoryLayer::setScrollMaxPos();
    // Picks the last record in the list: with 12 records the index is 11.
    gameManager()._nGiboIdx = static_cast<int>(moreDataMgr::getInstance()->getGiboList().size()) - 1;
    gameManager().startGame(TGAME_VIEW);
}

void resultBtnLayer::exitGame() {
    // The match is left at once, without waiting for the advertisement.
    gameCenterMpSvr::getInstance()->LeaveGame();
    afterFullAds(this, AdPacing::Regular, withClick(showMainMenu));
}
