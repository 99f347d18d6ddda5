/*
 * Accumulates played time lazily: the total advances when getCurTime() is called, by the clock
 * time since the previous call times the current speed.
 */
#include "_common/time/GameTimer.h"

#include <utility>

#include "engine/core/Clock.h"

namespace {

constexpr int kFastSpeed = 10;

}  // namespace

GameTimer::GameTimer() : _dLastTick(engine::Clock::now()) {}

double GameTimer::getCurTime() {
    const double now = engine::Clock::now();
    // The last tick moves on even while paused, so paused time is dropped and not added on
    // resuming.
    const double elapsed = now - std::exchange(_dLastTick, now);
    if (_nPauseDepth == 0) _dTotal += elapsed * _nSpeed;
    return _dTotal;
}

// Each change first settles the time that passed under the old state.

void GameTimer::pause() {
    getCurTime();
    ++_nPauseDepth;
}

void GameTimer::resume() {
    getCurTime();
    // A surplus resume() is ignored and cannot cancel a later pause().
    if (_nPauseDepth > 0) --_nPauseDepth;
}

void GameTimer::resumeForce() {
    getCurTime();
    _nPauseDepth = 0;
}

void GameTimer::changeSpeed() {
    getCurTime();
    _nSpeed = _nSpeed == 1 ? kFastSpeed : 1;
}
