// What the two players of a game can do besides putting stones, and the opponent's moves. The opponent is
// not trusted: each message counts only at a moment when an honest client could have sent it.

#include "board_ai/board/kivoBoard.h"
#include "game/GameManager.h"
#include "game/board/gameArea.h"
#include "game/overlays/messageLayer.h"
#include "game/overlays/rcvDrawBtnLayer.h"
#include "game/overlays/resultBtnLayer.h"
#include "game/panels/userInfoPopup.h"
#include "game/scene/gameScene.h"
#include "online/match/gameCenterMpSvr.h"

using namespace GAMERESULT;

namespace {

constexpr double kDrawMessageSeconds = 2;
/// What `GameManager::requestRematch` answers while the other side has yet to agree.
constexpr int kFirstRematchRequest = 1;

}  // namespace

void gameScene::timeOut() {
    concede(PACKET_TIME_OUT);
}

void gameScene::giveup() {
    // concede() does nothing once the game is over, so the menu is closed separately to make the
    // tap work in that case too.
    concede(PACKET_GIVE_UP);
    dismiss(_pMenu);
}

void gameScene::concede(int command) {
    if (isGameOver()) return;
    // Before the first stone this ends as a cancelled game, yet the command is still sent, so that
    // the other side learns of it.
    endByDefault(TRESULT_LOSE);
    if (_nGameType == TGAME_ONLINE) gameCenterMpSvr::getInstance()->sendPacketCmd(command);
}

void gameScene::cancel() {
    if (!isGameOver()) endByDefault(TRESULT_CANCEL);
    dismiss(_pMenu);
}

void gameScene::requestDraw() {
    dismiss(_pMenu);
    if (isGameOver()) return;
    // Asked at 20 stones, the next offer is possible from 26. This is set before the check for an
    // online game, so it holds against the computer as well.
    _nDrawOfferThreshold = _pArea->getDolCnt() + DRAW_OFFER_INTERVAL;
    if (_nGameType != TGAME_ONLINE) return;
    // onDrawAnswer() heeds an answer only while this is set.
    _bDrawOffered = true;
    showMessage("MSG_REQ_DRAW", kDrawMessageSeconds);
    gameCenterMpSvr::getInstance()->sendPacketCmd(PACKET_DRAW_REQUEST);
}

void gameScene::rqDrawRespose(int answer) {
    // The answer bar goes first, so that it disappears even when the game has ended in the
    // meantime and no answer is sent.
    withdrawDrawAnswer();
    if (isGameOver()) return;
    gameCenterMpSvr::getInstance()->sendPacketCmd(answer);
    if (answer == PACKET_DRAW_ACCEPT) endAsDraw();
}

void gameScene::sendMyMove() {
    const int dolCnt = _pArea->getDolCnt();
    // This runs after every stone, the opponent's included. Once my stone is down it is no longer
    // my turn, and the count tells a new stone from one already sent: after my first stone 1
    // exceeds 0, so it goes out, and a second call at 1 sends nothing. On an empty board 0 is not
    // above 0, so the start of a game sends nothing either.
    if (isMyTurn() || dolCnt <= _nSentDolCnt) return;
    _nSentDolCnt = dolCnt;
    gameCenterMpSvr::getInstance()->sendMyPutPosPacket(dolCnt, getBoard().getLastPos());
}

void gameScene::putDolOnlineOp(int moveNo, KIVO::POS pos) {
    if (pos.isInvalid()) return;
    if (_nGameType == TGAME_WATCH) return onWatchedMove(moveNo, pos);
    // The number must be exactly the next one. With 7 stones on the board only move 8 is taken; a
    // repeated 7 or a 9 that skips one is dropped, as is a stone sent during my turn.
    if (_nGameType == TGAME_ONLINE && !isGameOver() && !isMyTurn() && moveNo == _pArea->getDolCnt() + 1) {
        _pArea->putDolOnlineOp(pos);
    }
}

void gameScene::receivePacketCmd(int command) {
    if (userInfoPopup::_this) userInfoPopup::_this->removeFromParent();
    if (_nGameType == TGAME_WATCH) return onWatchedCommand(command);
    if (_nGameType != TGAME_ONLINE) return;
    // After the end a rematch request is the one command that still counts. A late give-up or draw
    // answer cannot alter the result.
    if (isGameOver()) {
        if (command == PACKET_REMATCH) onOpponentRematch();
        return;
    }
    switch (command) {
        case PACKET_TIME_OUT: return onOpponentConcedes("MSG_GAME_WIN_TIMEOUT");
        case PACKET_GIVE_UP: return onOpponentConcedes("MSG_GAME_WIN_OP_GIVEUP");
        case PACKET_DRAW_REQUEST: return onDrawOffer();
        case PACKET_DRAW_ACCEPT:
        case PACKET_DRAW_REJECT: return onDrawAnswer(command == PACKET_DRAW_ACCEPT);
        default: return;
    }
}

void gameScene::onOpponentRematch() {
    // Only the first request reaches the game manager, so repeating it cannot count twice.
    if (std::exchange(_bOpAskedRematch, true)) return;
    if (gameManager().requestRematch() == kFirstRematchRequest) notify("MSG_OP_REQ_REMATCH");
}

void gameScene::onOpponentConcedes(const char* messageKey) {
    endByDefault(TRESULT_WIN);
    // The text is chosen after the game has ended, because endByDefault() turns the win into a
    // cancelled game when no stone was put.
    showMessage(_nMyResult == TRESULT_CANCEL ? "MSG_GAME_CANCEL" : messageKey);
}

void gameScene::onDrawOffer() {
    // On a short screen the answer bar would lie over the menu's close button and take its taps.
    dismiss(_pMenu);
    // A repeated offer keeps the bar that is already there instead of laying a second one over it.
    if (!_pDrawAnswer) _pDrawAnswer = add(rcvDrawBtnLayer::create(), Z_DRAW_ANSWER);
    notify("MSG_OP_REQ_DRAW");
}

void gameScene::onDrawAnswer(bool accepted) {
    // Reading the flag also clears it, so each offer of mine takes one answer, and an acceptance
    // without an offer cannot force a draw.
    if (!std::exchange(_bDrawOffered, false)) return;
    if (accepted) {
        endAsDraw();
    } else {
        notify("MSG_OP_REJECT_DRAW", kDrawMessageSeconds);
    }
}

void gameScene::withdrawDrawAnswer() {
    // Without a bar the message line is left alone, as its text may then belong to something else.
    if (!_pDrawAnswer) return;
    dismiss(_pDrawAnswer);
    _pMessage->setMessage("", 0);
}

void gameScene::opPlayerExit() {
    // There is no check for a finished game here, since an opponent who leaves after the end must
    // still change the result buttons.
    if (_nGameType != TGAME_ONLINE) return;
    endByAbsence(TRESULT_WIN);
    notify("MSG_OP_GAME_EXIT");
}

void gameScene::disconnected() {
    if (_nGameType != TGAME_ONLINE || isGameOver()) return;
    gameCenterMpSvr::getInstance()->_opInfo.clear();
    endByAbsence(TRESULT_LOSE);
}

void gameScene::endByAbsence(TRESULT result) {
    // Three cases: with no winner yet, the absence decides the game; with the buttons up, they are
    // brought up to date; with a result whose buttons are still waiting for the animation, they
    // are shown now.
    if (gameManager()._nWinDolType == PlayState::NO_WINNER) {
        endByDefault(result);
    } else if (_pResultButtons) {
        _pResultButtons->setBtnState();
    } else if (isGameOver()) {
        showResultButton();
    }
    dismiss(_pMenu);
}
