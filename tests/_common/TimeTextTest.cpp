/*
 * Checks date, tick and duration texts against a clock and time zone that the fixture fixes. The
 * constructor sets a Central European zone and a moment late on the day before a leap day, and the
 * destructor removes the zone again. Most expected values follow from that one moment.
 */
#include <cstdlib>
#include <ctime>

#include "_common/time/TimeText.h"
#include "engine/core/Clock.h"
#include "support/DeviceTest.h"

namespace {

class TimeTextTest : public DeviceTest {
protected:
    static constexpr long kLeapDayEve = 1'709'157'909;  // 2024-02-28 22:05:09 UTC

    TimeTextTest() {
        // One hour ahead of UTC in winter and two in summer, changing on the last Sundays of March
        // and October. The C library takes up the new TZ once tzset is called.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        // The quarter second shows which functions keep fractions and which cut them off.
        engine::Clock::setWallTime(kLeapDayEve + 0.25);
    }
    ~TimeTextTest() override {
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(TimeTextTest, DatesAreInLocalTime) {
    EXPECT_EQ(__getDateStr(kLeapDayEve), "2024/02/28");
    EXPECT_EQ(__getCurDataTimeStrFormat(), "2024/02/28 23:05:09");
    EXPECT_EQ(__getCurDataTimeStr(), "20240228230509");
    EXPECT_EQ(__getTodayStr() + __getCurTimeStr(), "2024022823:05:09");
    EXPECT_EQ(timeTostring(kLeapDayEve, -0.5f), "2024/02/28 22:35:09");
    EXPECT_EQ(timeTostringWithSystemGMT(kLeapDayEve), "2024/02/29 00:05:09");
    // Local time is 23:05:09.25, which leaves 54 minutes and 50.75 seconds until midnight.
    EXPECT_EQ(__getTodayRemainSecs(), 54 * 60 + 50.75);
}

TEST_F(TimeTextTest, TheNextDayFollowsTheCalendar) {
    EXPECT_EQ(__getNextDayStr(), "20240229");
    EXPECT_EQ(__getNextDayStr("20241231"), "20250101");
    // That day has 25 hours, so midnight plus 24 hours would still fall on the 27th.
    EXPECT_EQ(__getNextDayStr("20241027"), "20241028");  // Summer time ends.

    // Late in the evening before the 23-hour day on which summer time begins.
    constexpr long kBeforeSummerTime = 1'711'837'800;  // 2024-03-30 22:30:00 UTC
    // Adding 24 hours here would give 00:30 on April 1 and skip the 31st.
    engine::Clock::setWallTime(kBeforeSummerTime);
    EXPECT_EQ(__getCurDataTimeStrFormat(), "2024/03/30 23:30:00");
    EXPECT_EQ(__getNextDayStr(), "20240331");
    EXPECT_EQ(__getNextDayStr("20240330"), "20240331");
}

TEST_F(TimeTextTest, TicksMeasureDurations) {
    const std::string start = __getCurrentTickStr();
    // Ticks are milliseconds with two decimals.
    EXPECT_EQ(start, "1709157909250.00");
    EXPECT_EQ(__getCalcTickStr(2), "1709157911250.00");
    engine::Clock::advance(1.5);
    EXPECT_EQ(__getDuration(start.c_str()), 1.5);
    // The clock stands at 1.75 seconds past the start second, and whole seconds are cut, not
    // rounded.
    EXPECT_EQ(__getCurrentSecs(), kLeapDayEve + 1);
}

TEST(DurationText, ShowsOnlyTheUnitsNeeded) {
    EXPECT_EQ(secondsToString(59, false), "00:59");
    // The flag forces the hours field, which otherwise appears from 3600 seconds on.
    EXPECT_EQ(secondsToString(59, true), "00:00:59");
    EXPECT_EQ(secondsToString(3600, false), "01:00:00");
    EXPECT_EQ(secondsToString(86400, false), "1day 00:00:00");
    EXPECT_EQ(secondsToString(90061, false), "1day 01:01:01");
}

}  // namespace
