#pragma once

#include <atomic>
#include <functional>

#include "board_ai/board/Pos.h"
#include "board_ai/search/SearchTimer.h"

/// What all computer players share, since they share the node table. Read it through `kivoMiniMaxAI`.
struct ThinkState {
    static constexpr double DEFAULT_SCORE_BALANCE = 0.6;

    static inline std::atomic<bool> _bThinking = false;
    /// Stops the running stage of the search, after a time-out or a break.
    static inline std::atomic<bool> _bThinkBreak = false;
    /// Stops the whole request, which then gets no reply.
    static inline std::atomic<bool> _bThinkUserBreak = false;
    /// The move count that a reply must match.
    static inline std::atomic<int> _nAiThinkDolCnt = 0;
    static inline std::atomic<int> _nSearchDepth = 0;
    /// A tester's control, 0 to 5: each step doubles the time limit.
    static inline std::atomic<int> _nTimeOutIdx = 0;
    /// The weight of the opponent's score in the choice of candidates.
    static inline std::atomic<double> _fScoreBalance = DEFAULT_SCORE_BALANCE;
};

/// Access to the node table, its nodes and the books. A running search pauses within a millisecond or so, and
/// goes on when the lock is released. Locks nest, and cost nothing on the searching thread.
class NodeTableLock {
public:
    NodeTableLock();
    ~NodeTableLock();
    NodeTableLock(const NodeTableLock&) = delete;
    NodeTableLock& operator=(const NodeTableLock&) = delete;
};

/// The calling thread's turn to search: while it lives, that thread has the node table, except where it lets
/// a `NodeTableLock` in. There is one at a time.
class SearchSession {
public:
    using ExaminedListener = std::function<void(KIVO::POS)>;

    /// The timer also tells whose session it is.
    explicit SearchSession(SearchTimer& timer, ExaminedListener listener = {});
    ~SearchSession();
    SearchSession(const SearchSession&) = delete;
    SearchSession& operator=(const SearchSession&) = delete;

    /// Whether work must stop, for a time-out or a break. Every long loop asks, and may pause here.
    static bool isBroken();
    /// The same for work that a time-out does not end. False outside a session.
    static bool isAbandoned();

    /// Breaks off the session that another thread runs, if it has that timer or none is given, and waits for
    /// it.
    static void breakOff(const SearchTimer* timer = nullptr);

    /// Passes a point that is being examined to the listener, no more often than a screen could show it.
    static void reportExamined(KIVO::POS pos);

    SearchTimer& timer() { return _timer; }

    /// Ends a stage; true when its time had run out, which no longer breaks what follows.
    bool endStage();

private:
    NodeTableLock _lock;
    SearchTimer& _timer;
    ExaminedListener _fnExamined;
    double _fNextReport = 0;
};
