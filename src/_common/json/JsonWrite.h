#pragma once

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "_common/json/JsonFwd.h"

/// Emits JSON through the writer that it is given.
using JsonEmitter = std::function<void(JsonWriter&)>;

/// The one value that `emit` writes, as compact text.
std::string writeJson(const JsonEmitter& emit);
/// The object whose members `emitMembers` writes, as compact text.
std::string writeJsonObject(const JsonEmitter& emitMembers);

/// Removes the writer's line feeds and the space after each member name; strings stay as they are.
/// With `strip` the member names lose their quotes too, and the result is no longer JSON.
std::string zipJson(const rapidjson::StringBuffer& buffer, bool strip = false);
/// Puts back the quotes that `strip` removed.
std::string unzipJson(std::string_view text);

/// Writes one member: a text, a number of any type, or true or false.
template <class Value>
void putJson(JsonWriter& writer, std::string_view name, const Value& value) {
    writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
    if constexpr (std::same_as<Value, bool>) {
        writer.Bool(value);
    } else if constexpr (std::unsigned_integral<Value>) {
        writer.Uint64(value);
    } else if constexpr (std::integral<Value> || std::is_enum_v<Value>) {
        writer.Int64(static_cast<std::int64_t>(value));
    } else if constexpr (std::floating_point<Value>) {
        writer.Double(value);
    } else {
        const std::string text(value);
        writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    }
}

/// Writes a flag as the number 0 or 1, which getJsonBool2Value() reads.
inline void putJsonFlag(JsonWriter& writer, std::string_view name, bool flag) {
    putJson(writer, name, flag ? 1 : 0);
}

/// Opens an object, as a member when it has a name, and closes it at the end of the scope.
class JsonObjectScope {
public:
    explicit JsonObjectScope(JsonWriter& writer, const char* name = nullptr) : _writer(writer) {
        if (name) writer.Key(name);
        writer.StartObject();
    }
    JsonObjectScope(const JsonObjectScope&) = delete;
    ~JsonObjectScope() { _writer.EndObject(); }

private:
    JsonWriter& _writer;
};

/// The same for an array.
class JsonArrayScope {
public:
    explicit JsonArrayScope(JsonWriter& writer, const char* name = nullptr) : _writer(writer) {
        if (name) writer.Key(name);
        writer.StartArray();
    }
    JsonArrayScope(const JsonArrayScope&) = delete;
    ~JsonArrayScope() { _writer.EndArray(); }

private:
    JsonWriter& _writer;
};
