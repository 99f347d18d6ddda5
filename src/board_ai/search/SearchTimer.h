#pragma once

#include <algorithm>
#include <atomic>
#include <limits>

#include "engine/core/Clock.h"

/// The time of one request and of the stage that it is in. The search looks at it as it goes, so a limit
/// holds while the main thread is busy or paused, and no time-out can arrive late and end the wrong search.
class SearchTimer {
public:
    /// The moment, on `engine::Clock`, that no stage may outlast.
    void setDeadline(double deadline) { _fDeadline = deadline; }
    double getRemaining() const { return _fDeadline - engine::Clock::now(); }

    void startTimer(double seconds) {
        constexpr double SHORTEST_STAGE = 0.05;
        _bTimedOut = false;
        _fStageEnd = engine::Clock::now() + std::max(seconds, SHORTEST_STAGE);
    }

    /// Lifts the limit of the stage, not that of the request. The one operation for any thread.
    void stopTimer() { _fStageEnd = NEVER; }

    /// Ends the stage now.
    void timeOut() { _bTimedOut = true; }
    void clearTimeOut() { _bTimedOut = false; }

    /// Once true, true until the next stage.
    bool hasRunOut() {
        if (!_bTimedOut) _bTimedOut = engine::Clock::now() >= std::min(_fDeadline, _fStageEnd.load());
        return _bTimedOut;
    }

private:
    static constexpr double NEVER = std::numeric_limits<double>::infinity();

    double _fDeadline = NEVER;
    std::atomic<double> _fStageEnd = NEVER;
    bool _bTimedOut = false;
};
