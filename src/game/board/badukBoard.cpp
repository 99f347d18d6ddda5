/*
 * Carries a board view through a game: setting up, starting, each stone and taking one back. A
 * board with an area owns a computer player; in a picture that pointer stays null, which keeps
 * putDol() away from the game's state. Each stone either ends the game, passes the turn to the
 * computer or waits for the player.
 */
#include "game/board/badukBoard.h"

#include "_common/time/zumbraTimer.h"
#include "board_ai/search/kivoMiniMaxAI.h"
#include "board_ai/search/kivoNodeHashMgr.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "game/GameManager.h"
#include "game/board/gameArea.h"
#include "game/panels/panelUser.h"
#include "game/scene/gameScene.h"

using namespace KIVO;

namespace {

constexpr const char* kFirstPutTimer = "FIRST_PUT";
constexpr double kFirstPutDelay = 1.0;

/// Up to a tenth more or less than usual, so that the computer does not play the same game twice.
double randomScoreBalance() {
    // A draw of 0 gives a factor of 0.9, 50 gives 1 and 99 gives 1.098.
    return ThinkState::DEFAULT_SCORE_BALANCE * (1 + (engine::Random::below(100) - 50) / 500.0);
}

}  // namespace

badukBoard* badukBoard::create(const std::string& record, gameArea* area) {
    return engine::create<badukBoard>(record, area);
}

badukBoard::badukBoard() = default;
badukBoard::~badukBoard() = default;

bool badukBoard::init(const std::string& record, gameArea* area) {
    initPicture(record, area != nullptr);
    if (!area) return true;

    _pArea = area;
    _pAI = std::make_unique<kivoMiniMaxAI>();
    // The game type is read once, so a type set after creation brings no listener.
    if (isAnalysed()) {
        _pAI->setThinkingPosListener([show = guard([this](POS pos) { showThinkingPos(pos); })](POS pos) {
            engine::runOnMainThread(std::bind_front(show, pos));
        });
    }
    return true;
}

void badukBoard::bringIntoView(POS pos) {
    if (_pArea) _pArea->autoScroll(pos);
}

void badukBoard::reset() {
    // This also revokes a first stone still waiting for its timer, which would otherwise land on
    // the emptied board.
    stopAiThink();
    gameManager()._nWinDolType = PlayState::NO_WINNER;
    clearDols(false);
    showCursor(CENTER_POS, true);
    hideAICursor();
    kivoNodeHashMgr::getInstance()->clearInBackground();
    // Follows showCursor(), which is told that the player placed the cursor, so that a new game
    // starts with the cursor counted as unplaced.
    _bCursorMoved = false;
    showWinLosePos(false);
    kivoMiniMaxAI::_fScoreBalance = randomScoreBalance();
}

void badukBoard::game() {
    reset();
    if (gameManager()._nGameType != TGAME_AI || !isComputerToMove()) return;
    // Never stopped by name, since by then the name may be the next game's.
    zumbraTimer::startTimer(kFirstPutTimer, kFirstPutDelay, false, _pending.guard([this] { putFirstDol(); }));
}

void badukBoard::putFirstDol() {
    putComputerDol(CENTER_POS);
    // putDol() starts thinking only on the computer's turn, so thinking about the player's
    // position is started here.
    startThinkingNext();
}

void badukBoard::putDol(const POS& pos) {
    if (_pAI) _pAI->stopTimer();
    showWinLosePos(false);
    _bCursorMoved = false;
    _board.putDol(pos);
    hideAICursor();
    if (!_pAI) return;

    GameManager& manager = gameManager();
    if (_board.getWinner() != DOL_INVALID) {
        manager._nWinDolType = _board.getWinner();
        if (gameScene::_this) gameScene::_this->getBottomPanel()->enablePutBtn(false);
    } else if (isComputerToMove()) {
        _nRetryCnt = 0;
        startThinkingNext();
    }
}

bool badukBoard::undo() {
    if (getDolCnt() <= gameManager()._nPresetDolCnt) return false;
    stopAiThink();
    clearDols(true);
    GameManager& manager = gameManager();
    manager._nWinDolType = PlayState::NO_WINNER;
    // The stones that stay are put again, which is no move.
    manager._bPutDolEffect = false;
    _board.undo(1);
    manager._bPutDolEffect = true;
    showCursor(_board.getLastPos(), true);
    showLastPoint(_board.getLastPos());
    hideAICursor();
    // In a quiz this would mark winning moves, so taking back a move there gives no hint.
    if (gameManager()._nGameType != TGAME_QUIZ) showWinLosePos(true);
    showBlackX(false);
    return true;
}

bool badukBoard::isComputerToMove() const {
    const GameManager& manager = gameManager();
    const bool hasComputer = manager._nGameType == TGAME_AI || manager._nGameType == TGAME_QUIZ;
    return hasComputer && _board.getTurn() != manager._nMyDolType;
}
