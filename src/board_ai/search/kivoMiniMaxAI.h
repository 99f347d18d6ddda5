#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>

#include "_common/threading/baseThread.h"
#include "board_ai/AiLevel.h"
#include "board_ai/search/MoveFinder.h"
#include "engine/core/Lifetime.h"

/// A reply of the computer player: point, finish steps, the colour that they favour (white when there are
/// none), and the depth searched. A notice has depth -1: one that there is a proven result, or, with no point
/// and `DOL_INVALID`, one that the search goes on.
///
/// It is called on the search thread, or on the main thread for a move that was held back, and should only
/// post.
using aiResultCallback = std::function<void(KIVO::POS, int, KIVO::TDOLTYPE, int)>;

/// The computer player, at the level of the current `PlayState`. Its operations are for the main thread. It
/// starts its own thread at the first request; until then it costs nothing and touches nothing that is
/// shared.
class kivoMiniMaxAI : public baseThread, public ThinkState {
public:
    kivoMiniMaxAI();
    ~kivoMiniMaxAI() override;

    /// Asks for a move in a copy of the position, in place of any earlier request. `count` is the move count
    /// that the replies are for; 0 or less stands for the board's own.
    void getBestPos(int count, bool prepass, const kivoBoard& board, aiResultCallback callback);

    /// Withdraws the request, whether it is waiting, being searched or held back. On return the search has
    /// ended and nothing more will be sent.
    void thinkingBreak();

    /// True from a request until its thread has done with it; the move may still be held back after that.
    bool isSearching() const { return _bSearching; }

    /// Lifts the time limit of the stage that the search is in. The request's own limit holds regardless.
    void stopTimer() { _timer.stopTimer(); }

    /// From the next request on, hears on the search thread of points that are being examined.
    void setThinkingPosListener(SearchSession::ExaminedListener listener) {
        _fnThinkingPos = std::move(listener);
    }
    void setOptions(const SThinkOptions& options) { _options = options; }

    /// The nodes that the last finished search visited.
    std::int64_t getVisitedCount() const { return _nVisited; }
    SearchEnd getSearchEnd() const { return _end; }

protected:
    void RunThread() override;

private:
    struct Request;

    std::unique_ptr<Request> getFirstNode();
    void think(const Request& request);
    void sendMove(const Request& request, const SSearchResult& result);
    static double getDelay(const Request& request, int finishSteps);

    // The main thread's.
    SThinkOptions _options;
    SearchSession::ExaminedListener _fnThinkingPos;
    engine::Lifetime _heldMoves;
    bool _bStarted = false;

    // Under the thread lock.
    std::unique_ptr<Request> _pWaiting;
    bool _bStop = false;
    std::condition_variable_any _wake;

    std::atomic<bool> _bSearching = false;
    std::atomic<unsigned> _nCurrentRequest = 0;
    std::atomic<std::int64_t> _nVisited = 0;
    std::atomic<SearchEnd> _end = SearchEnd::LevelRule;

    // The search thread's.
    SearchTimer _timer;
    int _nLastDolCnt = -1;
    bool _bBestFlowSaved = false;
};
