/*
 * Checks that elapsed time is independent of the time of day, and that random numbers repeat by
 * seed and stay evenly within their range.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(Clock, SettingTheTimeOfDayLeavesElapsedTimeAloneWhichNeverGoesBack) {
    Clock::drive();
    const double start = Clock::now();
    // Moves only the time of day: 1000 plus the advance of 500 gives 1500, while elapsed time
    // grows by just 500.
    Clock::setWallTime(1000);
    Clock::advance(500);
    EXPECT_EQ(Clock::wallTime(), 1500);
    EXPECT_NEAR(Clock::now() - start, 500, 1e-6);

    // Back to real time: elapsed time goes on from 500 and the time of day is the system's again.
    Clock::follow();
    EXPECT_GT(Clock::now() - start, 499.999);
    EXPECT_GT(Clock::wallTime(), 1e9);
}

TEST(Random, ASeedRepeatsItsSequence) {
    const auto draw = [](int seed) {
        Random::seed(seed);
        return std::vector{Random::next(), Random::next(), Random::next()};
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

TEST(Random, RangesAreCoveredEvenlyAndNeverLeft) {
    using testing::Pair;
    Random::seed(1);
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) {
        ++counts[Random::between(-1, 1)];
        ASSERT_THAT(Random::unit(), testing::AllOf(testing::Ge(0), testing::Lt(1)));
    }
    // 3000 draws over three values give about 1000 each.
    const auto aThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
    EXPECT_THAT(counts, testing::ElementsAre(Pair(-1, aThird), Pair(0, aThird), Pair(1, aThird)));
    // An empty range yields 0 and must not divide by zero.
    EXPECT_EQ(Random::below(0), 0);
}

}  // namespace
}  // namespace engine
