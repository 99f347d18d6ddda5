// Watching a game that two others play.

#include <limits>

#include "board_ai/board/kivoBoard.h"
#include "engine/scene/Sprite.h"
#include "game/GameManager.h"
#include "game/board/gameArea.h"
#include "game/panels/panelUser.h"
#include "game/scene/gameScene.h"
#include "online/api/commonSvrMgr.h"
#include "online/match/gameCenterMpSvr.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"

namespace {

constexpr double kRematchMessageSeconds = 3;
constexpr std::size_t kPlayerCount = 2;
/// Where the spectator count ends, from the top right corner of the play area.
constexpr engine::Point kSpectatorOffset{-8, -184};

SONLINE_GAME* watchedGame() {
    return commonSvrMgr::getInstance()->getSelectedGame();
}

/// 0 when the message being handled is from the game's first player, else 1.
int senderIdx(const SONLINE_GAME& game) {
    return gameCenterMpSvr::getInstance()->_strSenderId == game.user1Id ? 0 : 1;
}

int otherPlayer(int index) {
    return index == 0 ? 1 : 0;
}

/// Whether the sender may play `pos` after `moves`, in a game that goes on. The board on the screen cannot
/// tell: the viewer may have stepped back, or into a variation.
bool isLegalMove(const SONLINE_GAME& game, const std::vector<KIVO::POS>& moves, KIVO::POS pos) {
    kivoBoard board;
    for (const KIVO::POS move : moves) board.putDol(move);
    const bool inTurn = (senderIdx(game) == game.blackIdx) == (board.getTurn() == KIVO::DOL_BLACK);
    return inTurn && board.isPlayable(pos);
}

LabelEx* makeSpectatorLabel() {
    LabelEx* label = makeDigits(kPlainDigits, "1");
    label->place(engine::Sprite::create("btn_over_watch"), {.at = {-8, label->height() / 2 + 4},
                                                            .anchor = engine::anchor::kRight,
                                                            .scale = 0.6,
                                                            .color = palette::kInk});
    return label;
}

}  // namespace

void gameScene::enterWatchedRoom() {
    const SONLINE_GAME* game = watchedGame();
    if (!game) return showMessage("MSG_GAME_FINIFHED");
    gameCenterMpSvr::getInstance()->enterWatch(
        StrUtil::format("|%d|%s|%s", game->roomNo, game->user1Id.c_str(), game->user2Id.c_str()));
}

void gameScene::onWatchedMove(int moveNo, KIVO::POS pos) {
    SONLINE_GAME* game = watchedGame();
    if (!game) return;
    GameManager& manager = gameManager();
    const auto listed = [&manager] { return static_cast<int>(manager._vecViewGibo.size()); };

    if (moveNo == 1 && listed() > 0) {
        // The players' games would ignore it, and so does the server's list.
        if (!isWatchedGameOver()) return;
        startNextWatchedGame(*game, senderIdx(*game));
    }
    if (moveNo != listed() + 1) {
        notify("MSG_GAME_FINIFHED");
        gameCenterMpSvr::getInstance()->LeaveGame();
        return;
    }
    // However the game ended, only a first move, of the next game, counts after it.
    if (isWatchedGameOver() || !isLegalMove(*game, manager._vecViewGibo, pos)) return;
    if (manager._nBranchDolCnt >= 0 || _pArea->getDolCnt() != listed()) {
        playFx(FX_MSG_NOTI);
    } else {
        _pArea->putDolOnlineOp(pos);
    }
    manager._vecViewGibo.push_back(pos);
    _pBottomPanel->changeMaxStep(listed(), _pArea->getDolCnt());
}

void gameScene::onWatchedCommand(int command) {
    SONLINE_GAME* game = watchedGame();
    if (!game) return;
    const int sender = senderIdx(*game);
    const bool fromBlack = sender == game->blackIdx;
    switch (command) {
        case PACKET_REMATCH: return onWatchedRematch(*game);
        case PACKET_TIME_OUT:
            _bWatchedGameOver = true;
            return notify(fromBlack ? "MSG_WHITE_WIN_TIMEOUT" : "MSG_BLACK_WIN_TIMEOUT");
        case PACKET_GIVE_UP:
            _bWatchedGameOver = true;
            return notify(fromBlack ? "MSG_WHITE_WIN_GIVEUP" : "MSG_BLACK_WIN_GIVEUP");
        // As in the players' games and the server, each player's offer stands until the other answers it, and
        // only an acceptance of the other player's offer is a draw.
        case PACKET_DRAW_REQUEST: _setWatchedDrawOfferers.insert(sender); return;
        case PACKET_DRAW_REJECT: _setWatchedDrawOfferers.erase(otherPlayer(sender)); return;
        case PACKET_DRAW_ACCEPT:
            if (isWatchedGameOver() || !_setWatchedDrawOfferers.contains(otherPlayer(sender))) return;
            _bWatchedGameOver = true;
            return notify("MSG_DRAW_ACCEPT");
        default: return;
    }
}

bool gameScene::isWatchedGameOver() const {
    const std::vector<KIVO::POS>& moves = gameManager()._vecViewGibo;
    if (_bWatchedGameOver || std::ssize(moves) >= DRAW_DOL_CNT) return true;
    kivoBoard board;
    for (const KIVO::POS move : moves) board.putDol(move);
    return board.getWinner() != KIVO::DOL_INVALID;
}

void gameScene::onWatchedRematch(SONLINE_GAME& game) {
    if (!_setRematchAskers.insert(senderIdx(game)).second) return;
    if (_setRematchAskers.size() < kPlayerCount) return notify("MSG_PREPARE_REMATCH");
    startNextWatchedGame(game, game.blackIdx == 0 ? 1 : 0);
}

void gameScene::startNextWatchedGame(SONLINE_GAME& game, int blackIdx) {
    game.blackIdx = blackIdx;
    // The number is the server's, and may be any.
    if (game.gameNo < std::numeric_limits<int>::max()) ++game.gameNo;
    game.moves.clear();
    clearAndRemakePanel();
    notify("MSG_START_REMATCH", kRematchMessageSeconds);
}

void gameScene::clearAndRemakePanel() {
    _setRematchAskers.clear();
    _bWatchedGameOver = false;
    _setWatchedDrawOfferers.clear();
    _pArea->reset();
    _pTopPanel->removeFromParent();
    _pBottomPanel->removeFromParent();
    addPanels();
}

void gameScene::exitActiveUser() {
    notify("MSG_EXIT_ACTIVE_USER");
}

void gameScene::showSpectator(int count) {
    if (!_pSpectator) {
        const engine::Rect area = getPlayArea();
        _pSpectator =
            place(makeSpectatorLabel(), {.at = engine::Point(area.right(), area.top()) + kSpectatorOffset,
                                         .z = zorder::kFront,
                                         .anchor = engine::anchor::kRight,
                                         .scale = 0.5,
                                         .color = palette::kInk});
    }
    _pSpectator->setText(std::to_string(count));
    _pSpectator->setVisible(count != 0);
}
