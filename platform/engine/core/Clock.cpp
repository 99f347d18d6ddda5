/*
 * Answers requests for the time from one mutex-guarded state, which either reads the system's
 * clocks or returns stored driven times. drive() freezes both times, advance() and setWallTime()
 * change the stored ones, and follow() goes back to the system.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <mutex>

namespace engine {
namespace {

template <class SystemClock>
double secondsOf() {
    return std::chrono::duration<double>(SystemClock::now().time_since_epoch()).count();
}

struct State {
    std::mutex mutex;
    bool driven = false;
    double drivenNow = 0;
    double drivenWallTime = 0;
    double offset = 0;  // Keeps `now` from going back after a driven stretch.
    std::function<void()> listener;

    double now() const { return driven ? drivenNow : secondsOf<std::chrono::steady_clock>() + offset; }
    double wallTime() const { return driven ? drivenWallTime : secondsOf<std::chrono::system_clock>(); }
};

State& state() {
    static auto& instance = *new State;
    return instance;
}

}  // namespace

double Clock::now() {
    const std::lock_guard lock(state().mutex);
    return state().now();
}

double Clock::wallTime() {
    const std::lock_guard lock(state().mutex);
    return state().wallTime();
}

void Clock::drive() {
    State& clock = state();
    const std::lock_guard lock(clock.mutex);
    // Read before the flag is set, since now() would otherwise return an old driven value.
    clock.drivenNow = clock.now();
    clock.drivenWallTime = clock.wallTime();
    clock.driven = true;
}

void Clock::follow() {
    State& clock = state();
    const std::lock_guard lock(clock.mutex);
    // If driven time stands at 150 when the steady clock reads 103, the offset becomes 47 and time
    // goes on from 150. Wall time gets no offset and returns to the system's.
    clock.offset = clock.now() - secondsOf<std::chrono::steady_clock>();
    clock.driven = false;
}

void Clock::advance(double seconds) {
    State& clock = state();
    std::unique_lock lock(clock.mutex);
    clock.drivenNow += seconds;
    clock.drivenWallTime += seconds;
    // Copied, then called after unlocking, because a listener that asks for the time would
    // otherwise lock the same mutex twice.
    const auto listener = clock.listener;
    lock.unlock();
    if (listener) listener();
}

void Clock::setWallTime(double secondsSince1970) {
    const std::lock_guard lock(state().mutex);
    state().drivenWallTime = secondsSince1970;
}

void Clock::setAdvanceListener(std::function<void()> listener) {
    const std::lock_guard lock(state().mutex);
    state().listener = std::move(listener);
}

}  // namespace engine
