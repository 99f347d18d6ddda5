#include "board_ai/search/SearchTimer.h"

#include <algorithm>

#include "_common/time/zumbraTimer.h"

namespace {

constexpr const char* TIME_OUT_TIMER = "AI_TIMEOUT";
constexpr double SHORTEST_STAGE = 0.05;

}  // namespace

void SearchTimer::startTimer(double seconds) {
    seconds = std::max(seconds, SHORTEST_STAGE);
    clearTimeOut();
    _fStageEnd = engine::Clock::now() + seconds;
    zumbraTimer::startTimer(TIME_OUT_TIMER, seconds, false, [timedOut = _pTimedOut] { *timedOut = true; });
}

// All players share the timer's name, so one that is in no stage must leave it alone.
void SearchTimer::stopTimer() {
    if (_fStageEnd.exchange(NEVER) != NEVER) zumbraTimer::stopTimer(TIME_OUT_TIMER);
}

bool SearchTimer::hasRunOut() {
    if (!*_pTimedOut && engine::Clock::now() >= std::min(_fDeadline, _fStageEnd.load())) timeOut();
    return *_pTimedOut;
}
