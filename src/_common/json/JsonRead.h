#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "_common/json/JsonFwd.h"

/// Parses text from anywhere, however deeply nested. False, leaving a null document, when it is no JSON.
bool parseJson(std::string_view text, JsonDocument& document);

// The readers below never fail: when `object` is no object, lacks the member, or holds something
// unusable there, they answer the fallback. Numbers may be given as decimal text.

/// The member, or a null value, so that look-ups can be chained.
const JsonValue& getJsonMember(const JsonValue& object, const char* name);
/// The elements of an array; none for any other value.
std::span<const JsonValue> getJsonElements(const JsonValue& array);
/// The elements of the member that is an array.
std::span<const JsonValue> getJsonElements(const JsonValue& object, const char* name);

/// Numbers and flags are given as their text.
std::string getJsonStringValue(const JsonValue& object, const char* name, std::string_view fallback = {});
int getJsonInt32Value(const JsonValue& object, const char* name, int fallback = 0);
std::int64_t getJsonInt64Value(const JsonValue& object, const char* name, std::int64_t fallback = 0);
unsigned getJsonUint32Value(const JsonValue& object, const char* name, unsigned fallback = 0);
std::uint64_t getJsonUint64Value(const JsonValue& object, const char* name, std::uint64_t fallback = 0);
/// A flag or null reads as 0.
double getJsonDoubleValue(const JsonValue& object, const char* name, double fallback = 0);
/// Reads true and false, and the words t, true, y, yes, f, false, n, no in any case; not numbers.
bool getJsonBoolValue(const JsonValue& object, const char* name, bool fallback = false);
/// Reads a flag written as a number.
bool getJsonBool2Value(const JsonValue& object, const char* name, bool fallback = false);
