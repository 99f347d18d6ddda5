// The board view's requests to the computer player, and what it does with the replies.

#include "board_ai/search/kivoMiniMaxAI.h"
#include "engine/core/Scheduler.h"
#include "game/GameManager.h"
#include "game/board/badukBoard.h"
#include "game/data/moreDataMgr.h"
#include "game/scene/gameScene.h"
#include "screens/quiz/quizResultLayer.h"

using namespace KIVO;

namespace {

/// How often the computer thinks again about my position while it waits for my move.
constexpr int kMaxPonderRetries = 2;
constexpr int kReportedLevel = AI_LEVEL_COUNT - 1;

// False when there is no game scene, which onReply() takes as a quiz that goes on.
bool setFinishInfo(int steps, TDOLTYPE colour = DOL_INVALID, int depth = -1) {
    return gameScene::_this && gameScene::_this->setFinishInfo(steps, colour, depth);
}

}  // namespace

// One answer of the search, packed so that it can be handed to the main thread by value. A colour
// that is no stone marks progress, and a negative depth marks an answer without a move.
struct badukBoard::SReply {
    POS pos;
    int steps;
    TDOLTYPE colour;
    int depth;

    /// Only says that the search goes on.
    bool isProgress() const { return !isStone(colour); }
    bool hasMove() const { return depth >= 0; }
};

void badukBoard::startThinkingNext() {
    if (gameManager()._nWinDolType == PlayState::NO_WINNER) ask(_board, true, &badukBoard::onReply);
}

void badukBoard::RetryThink() {
    _bCursorMoved = false;
    startThinkingNext();
}

void badukBoard::stopAiThink() {
    if (!_pAI) return;
    _pAI->thinkingBreak();
    _pending.revoke();
    // Cleared by hand, because the revoked reply that would have done it no longer arrives.
    gameManager()._bAiThinking = false;
}

bool badukBoard::isSearching() const {
    return _pAI && _pAI->isSearching();
}

void badukBoard::ask(const kivoBoard& position, bool prepass, ReplyHandler handler) {
    if (!_pAI) return;
    // Has to come before the flag is set and the handler guarded, since it clears the one and
    // revokes the other.
    stopAiThink();
    gameManager()._bAiThinking = true;
    // The count is that of the board shown, not of the position asked about, which in a win search
    // can hold more stones. A reply requested at 10 stones is dropped if 11 lie there when it
    // arrives, but a final one still clears the flag.
    const auto receive = _pending.guard([this, handler, dolCnt = getDolCnt()](const SReply& reply) {
        if (!reply.isProgress()) gameManager()._bAiThinking = false;
        if (dolCnt == getDolCnt()) (this->*handler)(reply);
    });
    _pAI->getBestPos(position.getDolCnt(), prepass, position,
                     [receive](POS pos, int steps, TDOLTYPE colour, int depth) {
                         engine::runOnMainThread(std::bind_front(receive, SReply{pos, steps, colour, depth}));
                     });
}

void badukBoard::onReply(const SReply& reply) {
    if (quizResultLayer::_this) return;
    const TGAME_TYPE type = gameManager()._nGameType;
    if (reply.isProgress()) {
        // Findings are drawn while the search runs, except in a quiz, where they would give the
        // solution away.
        if (type != TGAME_QUIZ) showWinLosePos(true);
        return;
    }
    if (reply.steps > 0) {
        // The call stands first so that the scene is told in every type of game; its answer
        // matters only in a quiz.
        const bool endsQuiz = setFinishInfo(reply.steps, reply.colour, reply.depth) && type == TGAME_QUIZ;
        if (endsQuiz || !reply.hasMove()) return;
    }
    switch (type) {
        case TGAME_FREE_BOARD: return onAnalysis(reply);
        case TGAME_QUIZ: return onQuizReply(reply);
        default: return onMatchReply(reply);
    }
}

void badukBoard::onMatchReply(const SReply& reply) {
    // Must precede the computer's stone, since it checks whose turn it is and sends the board as
    // it stood when the win was lost.
    reportLostWin(reply);
    if (isComputerToMove()) {
        putComputerDol(reply.pos);
        // Now the player is to move, so this thinks ahead on the player's position. If the reply
        // favours the player's colour, the branch below repeats it at most twice, until putDol()
        // resets the count.
        startThinkingNext();
    } else if (reply.colour == gameManager()._nMyDolType && _nRetryCnt < kMaxPonderRetries) {
        ++_nRetryCnt;
        RetryThink();
    }
}

// The developers want to hear of games in which the strongest level had a forced win as black and let it
// slip.
void badukBoard::reportLostWin(const SReply& reply) {
    GameManager& manager = gameManager();
    if (manager._nGameAiLevel != kReportedLevel || manager._nMyDolType != DOL_WHITE || !isComputerToMove())
        return;
    // The state only moves forward here: a win seen first, then a reply with 0 steps sends the
    // record. After that neither branch applies, so it is sent once.
    if (manager._nGiboReportState == GameManager::REPORT_NONE && reply.steps > 0) {
        manager._nGiboReportState = GameManager::REPORT_WIN_SEEN;
    } else if (manager._nGiboReportState == GameManager::REPORT_WIN_SEEN && reply.steps == 0) {
        manager._nGiboReportState = GameManager::REPORT_SENT;
        moreDataMgr::getInstance()->sendErrData(_board.getGiboData());
    }
}

void badukBoard::onQuizReply(const SReply& reply) {
    // With 0 steps the computer puts no stone. Otherwise it does, and unlike in a match this
    // handler starts no thinking about the player's answer.
    if (reply.steps == 0) {
        setFinishInfo(0, reply.colour, reply.depth);
    } else {
        putComputerDol(reply.pos);
    }
}

void badukBoard::putComputerDol(POS pos) {
    putDol(pos);
    if (gameScene::_this) gameScene::_this->checkUserProgress();
}

void badukBoard::onAnalysis(const SReply& reply) {
    showAICursor(reply.pos);
    if (reply.steps > 0) {
        showWinLosePos(true);
    } else {
        searchWinPosInFreeBoardS();
        setFinishInfo(0, reply.colour, reply.depth);
    }
}

void badukBoard::searchWinPosInFreeBoardS() {
    // A fresh walk forgets the tried moves and starts at depth 0.
    _winSearch = {};
    searchWinPosInFreeBoardN();
}

// One turn of a loop that runs through replies: the walk names a position, the computer examines
// it, and onWinSearchReply() comes back here. It ends when the walk is decided or exhausted, or
// when stopAiThink() revokes the pending reply.
void badukBoard::searchWinPosInFreeBoardN() {
    stopAiThink();
    const WinSearchWalk::Outcome outcome = _winSearch.step(_board, [this](POS pos) { showThinkingPos(pos); });
    showWinLosePos(true);
    if (outcome == WinSearchWalk::Outcome::Frontier) {
        ask(_winSearch.getFrontier(), false, &badukBoard::onWinSearchReply);
    } else {
        setFinishInfo(outcome == WinSearchWalk::Outcome::Decided ? 1 : 0);
    }
}

void badukBoard::onWinSearchReply(const SReply& reply) {
    // Progress is passed over; stepping on it would break off the search that is still running.
    if (!reply.isProgress()) searchWinPosInFreeBoardN();
}
