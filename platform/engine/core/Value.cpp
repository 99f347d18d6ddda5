/*
 * Reads a variant as whichever plain kind the caller wants. The numeric readers and asBool go
 * through asDouble, while a list or map reads as 0, false or empty text.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace engine {

bool Value::asBool() const {
    const auto* text = std::get_if<std::string>(&_content);
    return (text && *text == "true") || asDouble() != 0;
}

int Value::asInt() const {
    const double number = asDouble();
    // NaN passes through clamp unchanged, and casting it to int is undefined, hence the test.
    // Fractions are cut towards zero, and 3e9 becomes INT_MAX.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

double Value::asDouble() const {
    if (const auto* number = std::get_if<double>(&_content)) return *number;
    if (const auto* number = std::get_if<std::int64_t>(&_content)) return static_cast<double>(*number);
    if (const auto* flag = std::get_if<bool>(&_content)) return *flag ? 1 : 0;

    double parsed = 0;
    if (const auto* text = std::get_if<std::string>(&_content)) {
        // Parses the longest numeric start, so "12px" gives 12; text without one leaves the 0.
        std::from_chars(text->data(), text->data() + text->size(), parsed);
    }
    return parsed;
}

std::string Value::asString() const {
    if (const auto* text = std::get_if<std::string>(&_content)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&_content)) return std::to_string(*number);
    // Writes six decimals: 0.5 becomes "0.500000".
    if (const auto* number = std::get_if<double>(&_content)) return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&_content)) return *flag ? "true" : "false";
    return {};
}

const ValueList& Value::asList() const {
    // Static, so that the returned reference outlives the call.
    static const ValueList kEmpty;
    const auto* list = std::get_if<ValueList>(&_content);
    return list ? *list : kEmpty;
}

const ValueMap& Value::asMap() const {
    static const ValueMap kEmpty;
    const auto* map = std::get_if<ValueMap>(&_content);
    return map ? *map : kEmpty;
}

bool Value::operator==(const Value& other) const {
    // The kinds must match as well: the integer 1 equals neither 1.0 nor "1".
    return _content == other._content;
}

const Value& lookUp(const ValueMap& map, std::string_view key) {
    static const Value kNull;
    const auto found = map.find(key);
    return found == map.end() ? kNull : found->second;
}

}  // namespace engine
