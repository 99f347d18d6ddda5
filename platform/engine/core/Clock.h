#pragma once

#include <functional>

namespace engine {

/// The one source of time, in seconds, for any thread. It follows the system's clocks until a test drives it.
class Clock {
public:
    Clock() = delete;

    /// Time since an arbitrary start. Never goes back and ignores changes of the time of day.
    static double now();

    /// Time of day, since 1970.
    static double wallTime();

    /// Stops both times where they are; from here on only `advance` and `setWallTime` move them.
    static void drive();

    /// Follows the system's clocks again.
    static void follow();

    /// Moves a driven clock forward, then calls the advance listener on the caller's thread.
    static void advance(double seconds);

    /// Sets the time of day of a driven clock, as a user would in the device's settings.
    static void setWallTime(double secondsSince1970);

    /// Lets the timer thread's owner notice driven time at once, not at its next poll. Empty to remove.
    static void setAdvanceListener(std::function<void()> listener);
};

}  // namespace engine
