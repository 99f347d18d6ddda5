#pragma once

#include <functional>

/// Timers addressed by name. They may be started and stopped on any thread, count engine::Clock::now()
/// and so ignore changes of the time of day, and call back on the main thread.
class zumbraTimer {
public:
    /// Replaces a running timer of that name. A repeating timer counts anew from each firing.
    static void startTimer(const char* name, double seconds, bool repeat, std::function<void()> callback);

    /// A callback that is already on its way to the main thread still runs: guard it with a Lifetime.
    static void stopTimer(const char* name);
};
