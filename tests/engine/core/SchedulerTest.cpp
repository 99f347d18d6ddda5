/*
 * Drives a Scheduler by hand, with update given the time that passed. Tasks from note append their
 * letter to one string, which so records what ran and in which order.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Scheduler.h"

namespace engine {
namespace {

class SchedulerTest : public testing::Test {
protected:
    Scheduler::Task note(char mark) {
        return [this, mark] { ran += mark; };
    }

    Scheduler scheduler;
    std::string ran;
};

TEST_F(SchedulerTest, PostedTasksRunInOrderAndWhatTheyPostWaits) {
    scheduler.post([&] { scheduler.post(note('c')); });
    scheduler.post(note('a'));
    scheduler.post(note('b'));
    scheduler.update(0);
    EXPECT_EQ(ran, "ab");
    scheduler.update(0);
    EXPECT_EQ(ran, "abc");
}

TEST_F(SchedulerTest, NoTaskFromAnotherThreadIsLost) {
    {
        const auto postMany = [&] {
            for (int i = 0; i < 500; ++i) scheduler.post(note('x'));
        };
        // Both threads join at the end of this block, so the last runPosted finds all that is
        // left. The string needs no lock, as tasks run on the calling thread.
        const std::jthread first(postMany), second(postMany);
        for (int i = 0; i < 100; ++i) scheduler.runPosted();
    }
    scheduler.runPosted();
    EXPECT_EQ(ran.size(), 1000u);
}

TEST_F(SchedulerTest, ANamedTimerReplacesItsNamesakeAndFiresOnce) {
    scheduler.after(this, "named", 1, note('a'));
    // Takes the place of the first with its own wait: c and d fire at 1, b at 2.
    scheduler.after(this, "named", 2, note('b'));
    scheduler.after(this, "", 1, note('c'));
    scheduler.after(this, "", 1, note('d'));
    for (int second = 0; second < 5; ++second) scheduler.update(1);
    EXPECT_EQ(ran, "cdb");
    EXPECT_FALSE(scheduler.isScheduled(this, "named"));
}

TEST_F(SchedulerTest, ARepeatingTimerIsToldTheTimeThatPassed) {
    std::vector<float> ticks;
    scheduler.every(this, "tick", 1, [&](float elapsed) { ticks.push_back(elapsed); });
    scheduler.update(0.75f);
    // 0.75 was short of 1; now 1.25 has passed and is reported whole. The next tick reports 1.
    scheduler.update(0.5f);
    scheduler.update(1);
    EXPECT_THAT(ticks, testing::ElementsAre(1.25f, 1));
}

TEST_F(SchedulerTest, ACallbackMayCancelItselfAndTimersDueInTheSameFrame) {
    scheduler.every(this, "first", 0, [&](float) {
        scheduler.cancelAll(this);
        ran += 'a';
    });
    scheduler.after(this, "second", 0, note('b'));
    // Another owner, so cancelAll(this) spares it.
    scheduler.after(&ran, "other owner", 0, note('c'));
    scheduler.update(1);
    scheduler.update(1);
    EXPECT_EQ(ran, "ac");
}

}  // namespace
}  // namespace engine
