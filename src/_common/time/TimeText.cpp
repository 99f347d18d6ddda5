/*
 * Reads the wall clock and turns times into local date and time texts. Formatting of dates runs
 * through formatLocal(), which converts with localTimeOf() and applies a strftime pattern. Both
 * next-day functions meet in dayAfter(), and the tick functions build on __getCurrentTick().
 * Durations are worked out by plain arithmetic, without the calendar.
 */
#include "_common/time/TimeText.h"

#include <array>
#include <cmath>
#include <ctime>

#include "_common/device/PlatformManager.h"
#include "_common/text/StrUtil.h"
#include "engine/core/Clock.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr double kMillisecondsPerSecond = 1000;
constexpr int kYearBase = 1900;

std::tm localTimeOf(std::time_t time) {
    std::tm local{};
    // localtime_r() fills the caller's structure, not a shared one as localtime() does, so threads
    // do not overwrite each other's result.
    localtime_r(&time, &local);
    return local;
}

[[gnu::format(strftime, 1, 0)]] std::string formatLocal(const char* format, long time) {
    const std::tm local = localTimeOf(time);
    std::array<char, 64> text;
    // strftime() returns the length written, or 0 when the text does not fit in 64 bytes, which
    // gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

std::string compactDate(long time) {
    return formatLocal("%Y%m%d", time);
}

long now() {
    return static_cast<long>(__getCurrentTick());
}

/// Steps the calendar, not 86400 seconds: the days on which summer time begins and ends are 23 and 25 hours
/// long. Noon lies inside every day whatever the change.
std::string dayAfter(int yearsSince1900, int month, int day) {
    std::tm next{};
    next.tm_year = yearsSince1900;
    next.tm_mon = month;
    // The day may pass the end of the month; mktime() carries it over. December 31 becomes
    // December 32 and comes out as January 1 of the next year.
    next.tm_mday = day + 1;
    next.tm_hour = 12;
    // A negative value has mktime() find out whether summer time applies on that date.
    next.tm_isdst = -1;
    return compactDate(std::mktime(&next));
}

}  // namespace

double __getCurrentTick() {
    return engine::Clock::wallTime();
}

double __getLocalGmtTime() {
    return __getCurrentTick();
}

double __getCalcTick(int secs) {
    return __getCurrentTick() + secs;
}

double __getCurrentSecs() {
    return std::floor(__getCurrentTick());
}

std::string __getCurrentTickStr() {
    return __getCalcTickStr(0);
}

std::string __getCalcTickStr(int secs) {
    // The milliseconds written here are what __getDuration() divides back into seconds, so the two
    // must keep the same unit.
    return StrUtil::format("%.2f", __getCalcTick(secs) * kMillisecondsPerSecond);
}

double __getDuration(const char* msText) {
    // A null or empty text counts as 0, which makes the result the whole time since 1970.
    return __getCurrentTick() - StrUtil::toDouble(msText ? msText : "") / kMillisecondsPerSecond;
}

double __getTodayRemainSecs() {
    double whole = 0;
    const double fraction = std::modf(__getCurrentTick(), &whole);
    const std::tm local = localTimeOf(static_cast<std::time_t>(whole));
    // At 17:05:00.25 this is 86400 - 61200 - 300 - 0 - 0.25 = 24899.75.
    const double left = kDay - local.tm_hour * kHour - local.tm_min * kMinute - local.tm_sec - fraction;
    // Only a leap second, which tm_sec may report as 60, takes the result below zero at 23:59:60.
    return left < 0 ? left + kDay : left;
}

std::string __getDateStr(long time) {
    return formatLocal("%Y/%m/%d", time);
}

std::string __getDateTimeStr(long time) {
    return formatLocal("%Y/%m/%d %H:%M:%S", time);
}

std::string __getCurDataTimeStrFormat() {
    return __getDateTimeStr(now());
}

std::string __getDateTimeStrOnlyNumer(long time) {
    return formatLocal("%Y%m%d%H%M%S", time);
}

std::string __getCurDataTimeStr() {
    return __getDateTimeStrOnlyNumer(now());
}

std::string __getTodayStr() {
    return compactDate(now());
}

std::string __getNextDayStr() {
    const std::tm today = localTimeOf(now());
    return dayAfter(today.tm_year, today.tm_mon, today.tm_mday);
}

std::string __getNextDayStr(const std::string& yyyymmdd) {
    // struct tm counts years from 1900 and months from 0: "20240309" passes 124, 2 and 9.
    return dayAfter(StrUtil::toInt(StrUtil::Mid(yyyymmdd, 0, 4)) - kYearBase,
                    StrUtil::toInt(StrUtil::Mid(yyyymmdd, 4, 2)) - 1,
                    StrUtil::toInt(StrUtil::Mid(yyyymmdd, 6, 2)));
}

std::string __getCurTimeStr() {
    return formatLocal("%H:%M:%S", now());
}

std::string secondsToString(long long secs, bool alwaysHours) {
    // Each remainder drops the larger units first: 93900 seconds are 1 day and 7500 seconds, so 2
    // hours and 5 minutes, giving "1day 02:05:00".
    const long long days = secs / kDay;
    const long long hours = secs % kDay / kHour;
    const std::string rest = StrUtil::format("%02lld:%02lld", secs % kHour / kMinute, secs % kMinute);
    // With days present the hours are shown even when 0; otherwise they appear if nonzero or asked
    // for.
    if (days != 0) return StrUtil::format("%lldday %02lld:%s", days, hours, rest.c_str());
    if (hours != 0 || alwaysHours) return StrUtil::format("%02lld:%s", hours, rest.c_str());
    return rest;
}

std::string timeTostring(long time, float hours) {
    // Rounding to whole seconds allows fractional hours: 5.5 adds 19800 seconds.
    return __getDateTimeStr(time + std::lround(hours * kHour));
}

std::string timeTostringWithSystemGMT(long time) {
    return timeTostring(time, PlatformManager::getInstance()->getDeviceTimeZone());
}
