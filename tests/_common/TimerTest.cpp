/*
 * Exercises named timers, the pausable play clock and the thread base class. The timer tests move
 * the clock by hand and then run the posted callbacks on the test's own thread, where each adds
 * its letter to a shared string. The order and number of letters show what fired. One test uses
 * the real clock, and others restart timers from several threads or while a callback is being
 * dropped.
 */
#include <cmath>
#include <future>

#include "_common/threading/baseThread.h"
#include "_common/time/GameTimer.h"
#include "_common/time/zumbraTimer.h"
#include "engine/core/Clock.h"
#include "support/DeviceTest.h"

namespace {

using engine::Clock;

class TimerTest : public DeviceTest {
protected:
    void start(const char* name, double seconds, char mark, bool repeat = false) {
        zumbraTimer::startTimer(name, seconds, repeat, [this, mark] { fired += mark; });
    }

    // Moves the clock first, so that due timers post their callbacks, and then runs those. The
    // letters are handed over and cleared, so each check sees just what fired since the last one.
    std::string firedAfter(double seconds) {
        Clock::advance(seconds);
        runPosted();
        return std::exchange(fired, {});
    }

    std::string fired;
};

TEST_F(TimerTest, TimersFireOnceInTheOrderOfTheirNames) {
    zumbraTimer::stopTimer("before any timer exists");
    start("B", 0.1, 'b');
    start("A", 0.2, 'a');
    start("C", 0.2, 'c');
    zumbraTimer::stopTimer("C");
    EXPECT_EQ(firedAfter(0.09), "");
    // 0.2 seconds have now passed and both timers are due. B was due earlier, yet A comes first
    // because timers that fire together go by name.
    EXPECT_EQ(firedAfter(0.11), "ab");
    EXPECT_EQ(firedAfter(10), "");
}

TEST_F(TimerTest, ARestartCountsAnewWithTheNewCallback) {
    start("T", 1, 'a');
    EXPECT_EQ(firedAfter(0.5), "");
    start("T", 1, 'b');
    // 1.25 seconds after the first start but 0.75 after the restart, so nothing is due yet.
    EXPECT_EQ(firedAfter(0.75), "");
    EXPECT_EQ(firedAfter(0.25), "b");
}

TEST_F(TimerTest, ARepeatingTimerFiresEachIntervalUntilStopped) {
    start("T", 1, 'r', true);
    advance(3.5);
    zumbraTimer::stopTimer("T");
    // Three whole intervals fit into 3.5 seconds, and the ten seconds after the stop add nothing.
    EXPECT_EQ(firedAfter(10), "rrr");
}

TEST_F(TimerTest, SettingTheWallClockNeitherFiresNorStallsATimer) {
    start("T", 1, 't');
    // Timers count elapsed time, so a jump of a million seconds forward or a return to 1000
    // changes nothing: the timer fires after 0.5 + 0.5 seconds.
    Clock::setWallTime(Clock::wallTime() + 1e6);
    EXPECT_EQ(firedAfter(0.5), "");
    Clock::setWallTime(1000);
    EXPECT_EQ(firedAfter(0.5), "t");
}

TEST_F(TimerTest, OnTheRealClockItsThreadHandsTheCallbackToTheMainThread) {
    Clock::follow();
    // An empty id equals that of no running thread, so the wait succeeds only after the callback
    // has run on this thread.
    std::thread::id caller;
    zumbraTimer::startTimer("T", 0.001, false, [&] { caller = std::this_thread::get_id(); });
    EXPECT_TRUE(waitUntil([&] { return caller == std::this_thread::get_id(); }));
}

TEST_F(TimerTest, ATimerRestartedOnAnyThreadAsItsPredecessorFiresSurvives) {
    constexpr std::size_t kNames = 300;
    const auto restartMany = [&](char prefix) {
        for (std::size_t i = 0; i < kNames; ++i) {
            const std::string name = prefix + std::to_string(i);
            // A delay of zero makes this timer due at once, so it may be firing at the moment the
            // next line replaces it under the same name. If firing removed the entry by name
            // alone, the replacement could be lost.
            zumbraTimer::startTimer(name.c_str(), 0, false, [] {});
            start(name.c_str(), 1, 'x');
        }
    };
    {
        const std::jthread firing([](std::stop_token stop) {
            while (!stop.stop_requested()) {
                Clock::advance(0);
                std::this_thread::yield();
            }
        });
        // Destroyed before the firing thread, as locals go in reverse order, so timers keep firing
        // until both restarting threads have finished.
        const std::jthread first(restartMany, 'a'), second(restartMany, 'b');
    }
    // Every replacement must have survived: two prefixes with 300 names each give 600 letters.
    EXPECT_EQ(firedAfter(1).size(), 2 * kNames);
}

TEST_F(TimerTest, WhatADroppedCallbackOwnsMayStopTimersAsItGoes) {
    start("other", 1, 'o');
    // A shared pointer runs its deleter even when it holds null. Once moved into the callback, it
    // goes when the callback does, so replacing "T" calls stopTimer from within startTimer.
    // Destroying the old callback under a lock that stopTimer also takes could deadlock.
    std::shared_ptr<void> owned(nullptr, [](void*) { zumbraTimer::stopTimer("other"); });
    zumbraTimer::startTimer("T", 1, false, [owned = std::move(owned)] {});
    start("T", 1, 't');
    EXPECT_EQ(firedAfter(1), "t");
}

TEST_F(TimerTest, PlayTimeSkipsNestedPausesAndCanRunTenfold) {
    GameTimer& timer = *GameTimer::getInstance();
    const auto timeAfterASecond = [&] {
        // Rounded, because the play time is a sum of floating-point steps.
        Clock::advance(1);
        return std::round(timer.getCurTime());
    };
    timer.resume();
    EXPECT_EQ(timeAfterASecond(), 1);
    // Two pauses need two resumes, so after the first resume the time stays at 1.
    timer.pause();
    timer.pause();
    timer.resume();
    EXPECT_EQ(timeAfterASecond(), 1);
    timer.resume();
    Clock::advance(1);
    // Play time is 2 here, and one second at tenfold speed adds 10, which makes 12.
    timer.changeSpeed();
    EXPECT_EQ(timeAfterASecond(), 12);
    timer.pause();
    timer.pause();
    Clock::advance(1);
    // Lifts both pauses at once. The paused second is not counted, and the next call restores
    // normal speed, so one more second gives 13.
    timer.resumeForce();
    timer.changeSpeed();
    EXPECT_EQ(timeAfterASecond(), 13);
}

struct Worker : baseThread {
    ~Worker() override { destroyed.set_value(); }
    // Waits for the worker's own lock, so a test that holds it can look at the thread while it is
    // certain to be running.
    void RunThread() override { const std::scoped_lock guard(*this); }
    std::promise<void> destroyed;
};

TEST(baseThread, RunsUntilItsBodyReturns) {
    Worker worker;
    EXPECT_TRUE(worker.IsKilled());
    worker.lock();
    worker.startNotKill();
    EXPECT_FALSE(worker.IsKilled());
    worker.unlock();
    worker.join();
    EXPECT_TRUE(worker.IsKilled());
}

TEST(baseThread, StartedToKillItDeletesItself) {
    auto* const worker = new Worker;
    // Taken before the start, since the worker may delete itself at any moment afterwards. The
    // future stays valid after the promise is gone.
    const std::future<void> destroyed = worker->destroyed.get_future();
    worker->start();
    EXPECT_EQ(destroyed.wait_for(std::chrono::minutes(1)), std::future_status::ready);
}

}  // namespace
