#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Small typed values in the stored settings, with both key and value enciphered.
/// A value that is missing, empty or unreadable reads as the fallback, which then takes its place.
/// Nothing reaches the disk before flush().
class ZumbraUserDefaultManager {
public:
    /// What the store is asked to answer for a key without an entry.
    static constexpr std::string_view NOTHING_VAL = "__NONE__";

    static bool getBoolForKey(const std::string& key, bool fallback);
    static int getIntegerForKey(const std::string& key, int fallback);
    static std::uint64_t getInt64ForKey(const std::string& key, std::uint64_t fallback);
    static long getLongForKey(const std::string& key, long fallback);
    static double getDoubleForKey(const std::string& key, double fallback);
    static std::string getStringForKey(const std::string& key, const std::string& fallback);

    static void setBoolForKey(const std::string& key, bool value);
    static void setIntegerForKey(const std::string& key, int value);
    static void setInt64ForKey(const std::string& key, std::uint64_t value);
    static void setLongForKey(const std::string& key, long value);
    /// Keeps six decimals.
    static void setDoubleForKey(const std::string& key, double value);
    /// Trailing white space is lost.
    static void setStringForKey(const std::string& key, const std::string& value);

    static void flush();
};
