/*
 * Runs one search at a time on a thread of its own and hands the move back through the request's
 * callback, at once or after a delay. The main thread leaves a request in a single waiting slot,
 * under the lock, and wakes the search thread, which takes it, searches and sends the result.
 * Withdrawing a request advances a counter, and a request whose number no longer matches is
 * dropped.
 */
#include "board_ai/search/kivoMiniMaxAI.h"

#include <utility>

#include "_common/time/zumbraTimer.h"
#include "board_ai/books/BookBatch.h"

using namespace KIVO;

namespace {

constexpr const char* HELD_MOVE_TIMER = "AI_PUTDOL";
constexpr int NOTICE_DEPTH = -1;
constexpr double QUIZ_DELAY = 0.5;
constexpr int BEST_FLOW_MIN_MOVES = 12;

/// The timer has one name for all players; only the one that started it last may stop it.
std::atomic<const kivoMiniMaxAI*> heldMoveOwner = nullptr;

// Finish steps are odd when the side to move wins: with black to move, 5 gives black and 4 gives
// white.
TDOLTYPE favouredColour(const kivoBoard& board, int finishSteps) {
    if (finishSteps == 0) return DOL_WHITE;
    return isWinSteps(finishSteps) ? board.getTurn() : opponentOf(board.getTurn());
}

// Drops a reply when the move count being thought about has changed since the request.
void reply(const aiResultCallback& callback, int moveCount, POS pos, int finishSteps, TDOLTYPE colour,
           int depth) {
    if (ThinkState::_nAiThinkDolCnt == moveCount) callback(pos, finishSteps, colour, depth);
}

}  // namespace

struct kivoMiniMaxAI::Request {
    unsigned number;
    double startTime;
    kivoBoard board;
    bool prepass;
    SThinkOptions options;
    aiResultCallback callback;
    aiResultCallback heldCallback;  ///< The same for the main thread, silent once the request is withdrawn.
    SearchSession::ExaminedListener onExamined;
};

kivoMiniMaxAI::kivoMiniMaxAI() = default;

kivoMiniMaxAI::~kivoMiniMaxAI() {
    thinkingBreak();
    {
        const std::scoped_lock guard(*this);
        // Set under the lock, so that the thread cannot miss it between testing the condition and
        // going to sleep.
        _bStop = true;
    }
    _wake.notify_one();
    join();
}

void kivoMiniMaxAI::getBestPos(int count, bool prepass, const kivoBoard& board, aiResultCallback callback) {
    // Taken before the old search is broken off, so the wait for that counts towards this
    // request's time.
    const double startTime = engine::Clock::now();
    thinkingBreak();
    // There is one search at a time, and the newest request has the right of way.
    SearchSession::breakOff();
    _nAiThinkDolCnt = count > 0 ? count : board.getDolCnt();
    kivoNodeHashMgr::getInstance();

    if (!callback) callback = [](POS, int, TDOLTYPE, int) {};
    auto request = std::make_unique<Request>(Request{_nCurrentRequest, startTime, board, prepass, _options,
                                                     callback, _heldMoves.guard(callback), _fnThinkingPos});
    request->board.setListener({});
    {
        const std::scoped_lock guard(*this);
        _pWaiting = std::move(request);
        _bSearching = true;
    }
    _wake.notify_one();
    if (!std::exchange(_bStarted, true)) startNotKill();
}

void kivoMiniMaxAI::thinkingBreak() {
    if (!_bStarted) return;
    // A request that the thread has yet to begin finds its number out of date.
    ++_nCurrentRequest;
    SearchSession::breakOff(&_timer);
    _heldMoves.revoke();
    // A failed exchange overwrites its first argument, which therefore has to be a local copy.
    const kivoMiniMaxAI* self = this;
    if (heldMoveOwner.compare_exchange_strong(self, nullptr)) zumbraTimer::stopTimer(HELD_MOVE_TIMER);
}

void kivoMiniMaxAI::RunThread() {
    while (const std::unique_ptr<Request> request = getFirstNode()) {
        if (request->number != _nCurrentRequest) continue;
        // Outlasts the session, so that whoever breaks the search off does not wait for the disk.
        const BookBatch batch;
        think(*request);
    }
}

std::unique_ptr<kivoMiniMaxAI::Request> kivoMiniMaxAI::getFirstNode() {
    std::unique_lock<baseThread> guard(*this);
    _bSearching = _pWaiting != nullptr;
    _wake.wait(guard, [this] { return _bStop || _pWaiting; });
    return _bStop ? nullptr : std::move(_pWaiting);
}

void kivoMiniMaxAI::think(const Request& request) {
    SearchSession session(_timer, request.onExamined);
    // A withdrawal may have come after the check in RunThread but before the session existed to be
    // broken off.
    if (request.number != _nCurrentRequest) return;

    const int moveCount = request.board.getDolCnt();
    MoveFinder finder(session, request.board, request.startTime, request.options, [&] {
        if (!_bThinkUserBreak) reply(request.callback, moveCount, NO_POS, 0, DOL_INVALID, NOTICE_DEPTH);
    });
    if (moveCount == 1) _bBestFlowSaved = false;
    // Results carry over only while the move count grows: after 7, a request at 9 keeps them, one
    // at 7 or 3 does not.
    if (moveCount <= std::exchange(_nLastDolCnt, moveCount)) finder.forgetResults();

    const SSearchResult result = finder.find(request.prepass);
    if (result.line.empty()) return;
    _nVisited = finder.getVisitedCount();
    _end = finder.getEnd();
    sendMove(request, result);

    const bool isFreeBoard = PlayState::current()._nGameType == TGAME_FREE_BOARD;
    if (isFreeBoard && result.finishSteps > 0 && moveCount >= BEST_FLOW_MIN_MOVES && !_bBestFlowSaved) {
        _bBestFlowSaved = true;
        finder.saveBestFlowToDB(result);
    }
}

void kivoMiniMaxAI::sendMove(const Request& request, const SSearchResult& result) {
    // Everything is captured by value, because the timer may run this after the request and the
    // result are gone.
    const auto send = [moveCount = request.board.getDolCnt(), move = result.move(),
                       steps = result.finishSteps,
                       colour = favouredColour(request.board, result.finishSteps)](
                          const aiResultCallback& callback, int depth) {
        reply(callback, moveCount, move, steps, colour, depth);
    };
    if (result.finishSteps > 0) send(request.callback, NOTICE_DEPTH);
    if (PlayState::current()._nWinDolType != PlayState::NO_WINNER) return;

    const int depth = _nSearchDepth;
    const double delay = getDelay(request, result.finishSteps);
    if (delay <= 0) return send(request.callback, depth);
    heldMoveOwner = this;
    zumbraTimer::startTimer(HELD_MOVE_TIMER, delay, false,
                            [send, callback = request.heldCallback, depth] { send(callback, depth); });
}

// Zero or less means that the move goes out at once. In a quiz, a search of 0.2 seconds is still
// followed by the full 0.5, and one of 0.5 or more by no wait.
double kivoMiniMaxAI::getDelay(const Request& request, int finishSteps) {
    const TGAME_TYPE gameType = PlayState::current()._nGameType;
    if (!request.options.holdsMove || gameType == TGAME_FREE_BOARD) return 0;
    const double elapsed = engine::Clock::now() - request.startTime;
    if (gameType == TGAME_QUIZ) return elapsed < QUIZ_DELAY ? QUIZ_DELAY : 0;

    // With a timeLimit of 10 and a minThink of 1, a lost position found after 3 seconds waits 2
    // more, while any other gives -2 and is sent at once.
    const SAiLevelInfo& level = getAiLevelInfo(currentAiLevel());
    // Like a person, the computer takes longer over a lost position.
    return (isLoseSteps(finishSteps) ? std::max(level.timeLimit / 2, level.minThink) : level.minThink) -
           elapsed;
}
