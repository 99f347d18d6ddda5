#pragma once

#include <string>

// The time of day and its texts. Times are seconds since 1970; dates are in local time.

/// Now, with microseconds.
double __getCurrentTick();
double __getLocalGmtTime();
/// Now plus `secs`.
double __getCalcTick(int secs);
/// Now, in whole seconds.
double __getCurrentSecs();
/// Now, and now plus `secs`, as milliseconds with two decimals.
std::string __getCurrentTickStr();
std::string __getCalcTickStr(int secs);
/// The seconds since the moment that __getCurrentTickStr() gave.
double __getDuration(const char* msText);
/// The seconds until midnight.
double __getTodayRemainSecs();

/// "2024/03/09"
std::string __getDateStr(long time);
/// "2024/03/09 17:05:00"
std::string __getDateTimeStr(long time);
std::string __getCurDataTimeStrFormat();
/// "20240309170500"
std::string __getDateTimeStrOnlyNumer(long time);
std::string __getCurDataTimeStr();
/// "20240309"
std::string __getTodayStr();
std::string __getNextDayStr();
std::string __getNextDayStr(const std::string& yyyymmdd);
/// "17:05:00"
std::string __getCurTimeStr();

/// A duration as "05:00", "01:05:00" or "2day 01:05:00".
std::string secondsToString(long long secs, bool alwaysHours);
/// __getDateTimeStr() of the time moved by `hours`.
std::string timeTostring(long time, float hours = 0);
/// The same, moved by the device's distance from UTC.
std::string timeTostringWithSystemGMT(long time);
