#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// Nothing, a flag, a number, a text, or a list or map of values. The readers convert between the
/// plain kinds and answer zero or empty where that makes no sense.
class Value {
public:
    Value() = default;
    Value(bool flag) : _content(flag) {}
    Value(std::integral auto number) : _content(static_cast<std::int64_t>(number)) {}
    Value(double number) : _content(number) {}
    Value(const char* text) : _content(std::string(text)) {}
    Value(std::string text) : _content(std::move(text)) {}
    Value(ValueList list) : _content(std::move(list)) {}
    Value(ValueMap map) : _content(std::move(map)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(_content); }

    bool asBool() const;
    int asInt() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    std::string asString() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;

    bool operator==(const Value&) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueList, ValueMap> _content;
};

/// The map's value for the key, or a null value.
const Value& lookUp(const ValueMap& map, std::string_view key);

}  // namespace engine
