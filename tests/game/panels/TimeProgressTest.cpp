/*
 * Checks how much time a move clock gives and takes, either by feeding it seconds through update
 * or by showing it in the running game and letting the driver advance. A turn runs from
 * enable(true, false) to enable(false, false), and the remaining time is read once the turn has
 * been stopped.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/scene/NineSlice.h"
#include "game/panels/timeProgress.h"
#include "support/game/GameTest.h"

using testing::ElementsAre;

namespace {

class MoveClock : public GameTest {
protected:
    void SetUp() override { start(); }

    static double afterMoves(const std::vector<float>& durations) {
        timeProgress* clock = timeProgress::create(400);
        for (const float seconds : durations) {
            clock->enable(true, false);
            clock->update(seconds);
            clock->enable(false, false);
        }
        return clock->getRemaining();
    }
};

TEST_F(MoveClock, AQuickMoveEarnsTimeAndASlowOneCosts) {
    // Six moves of one second gain 4 seconds each, 25 + 6 * 4 = 49. Eight would make 57, but the
    // clock holds at most 50.
    const std::pair<std::vector<float>, double> cases[] = {
        {{}, 25},
        {{1}, 29},
        {{0, 0, 5}, 35},
        {{0, 0, 7}, 35},
        {{0, 0, 10}, 35},
        {{0, 0, 14}, 31},
        {{0, 0, 30}, 25},
        {{1, 1, 1, 1, 1, 1}, 49},
        {{1, 1, 1, 1, 1, 1, 1, 1}, 50},
    };
    for (const auto& [moves, limit] : cases)
        EXPECT_DOUBLE_EQ(afterMoves(moves), limit) << testing::PrintToString(moves);
}

TEST_F(MoveClock, APauseKeepsTheTimeAndOnlyARunningClockEarns) {
    timeProgress* clock = driver->show(timeProgress::create(400));
    clock->enable(false, false);
    clock->enable(true, false);
    advance(2);
    // The second argument makes this stop a pause: 25 - 2 = 23 stays, and the later plain stop
    // finds no running clock to reward.
    clock->enable(false, true);
    advance(5);
    clock->enable(false, false);
    EXPECT_NEAR(clock->getRemaining(), 23, 0.3);

    clock->setFull();
    EXPECT_TRUE(driver->findText("50"));
}

TEST_F(MoveClock, TheSecondsLieGreyUnderTheSheerBar) {
    timeProgress* clock = driver->show(timeProgress::create(400));
    const engine::Node* seconds = driver->findText("25");
    ASSERT_TRUE(seconds);
    int barZ = 0;
    for (const engine::NineSlice* part : driver->findAll<engine::NineSlice>(clock))
        barZ = std::max(barZ, part->z());
    EXPECT_LT(seconds->z(), barZ);
    EXPECT_EQ(seconds->color(), engine::Color(200, 200, 200));
}

TEST_F(MoveClock, CountsTheLastFiveSecondsDownOnce) {
    timeProgress* clock = driver->show(timeProgress::create(400));
    std::vector<int> calls;
    clock->_fnCallback = [&](int seconds) { calls.push_back(seconds); };

    // 249 steps of 0.1 leave about 0.1 seconds, with 0 not yet reported. It comes once within the
    // two small steps, and again when the last update runs the clock out.
    for (int step = 0; step < 249; ++step) clock->update(0.1f);
    EXPECT_THAT(calls, ElementsAre(5, 4, 3, 2, 1));
    clock->update(0.06f);
    clock->update(0.01f);
    EXPECT_THAT(calls, ElementsAre(5, 4, 3, 2, 1, 0));
    clock->update(1);
    EXPECT_THAT(calls, ElementsAre(5, 4, 3, 2, 1, 0, 0));
}

}  // namespace
