#pragma once

#include <atomic>
#include <limits>
#include <memory>

#include "engine/core/Clock.h"

/// The time of one request and of the stage that it is in.
///
/// A stage runs under the named timer "AI_TIMEOUT". That fires on the main thread, which may be busy, paused
/// or waiting for the reply, so the search also looks at the clock as it goes.
class SearchTimer {
public:
    /// The moment, on `engine::Clock`, that no stage may outlast.
    void setDeadline(double deadline) { _fDeadline = deadline; }
    double getRemaining() const { return _fDeadline - engine::Clock::now(); }

    /// Begins a stage of so many seconds, or of a twentieth if that is more.
    void startTimer(double seconds);
    /// Lifts the limit of the stage, not that of the request. The one operation for any thread.
    void stopTimer();

    /// Ends the stage now.
    void timeOut() { *_pTimedOut = true; }
    /// Forgets a time-out, also one that is still on its way to the main thread.
    void clearTimeOut() { _pTimedOut = std::make_shared<Flag>(false); }

    /// Once true, true until the next stage.
    bool hasRunOut();

private:
    using Flag = std::atomic<bool>;
    static constexpr double NEVER = std::numeric_limits<double>::infinity();

    double _fDeadline = NEVER;
    std::atomic<double> _fStageEnd = NEVER;
    /// Each stage has its own, which it shares with its timer: one that fires late ends no other stage.
    std::shared_ptr<Flag> _pTimedOut = std::make_shared<Flag>(false);
};
