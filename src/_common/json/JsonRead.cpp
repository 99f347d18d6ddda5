#include "_common/json/JsonRead.h"

#include "_common/text/NumberText.h"
#include "_common/text/StrUtil.h"

namespace {

const JsonValue* findMember(const JsonValue& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    for (const auto& member : object.GetObject()) {
        if (std::string_view(member.name.GetString(), member.name.GetStringLength()) == name)
            return &member.value;
    }
    return nullptr;
}

std::string textOf(const JsonValue& string) {
    return {string.GetString(), string.GetStringLength()};
}

template <class Integer>
Integer readInteger(const JsonValue& object, const char* name, Integer fallback) {
    const JsonValue& member = getJsonMember(object, name);
    if (member.Is<Integer>()) return member.Get<Integer>();
    return member.IsString() ? static_cast<Integer>(StrUtil::toInt64(textOf(member))) : fallback;
}

}  // namespace

bool parseJson(std::string_view text, JsonDocument& document) {
    // The recursive parser would overflow the stack on a long run of "[".
    document.SetNull();
    return !document.Parse<rapidjson::kParseIterativeFlag>(std::string(text).c_str()).HasParseError();
}

const JsonValue& getJsonMember(const JsonValue& object, const char* name) {
    static const JsonValue kNull;
    const JsonValue* const member = findMember(object, name);
    return member ? *member : kNull;
}

std::span<const JsonValue> getJsonElements(const JsonValue& array) {
    if (!array.IsArray()) return {};
    return {array.Begin(), array.Size()};
}

std::span<const JsonValue> getJsonElements(const JsonValue& object, const char* name) {
    return getJsonElements(getJsonMember(object, name));
}

std::string getJsonStringValue(const JsonValue& object, const char* name, std::string_view fallback) {
    const JsonValue& member = getJsonMember(object, name);
    if (member.IsString()) return textOf(member);
    if (member.IsInt64()) return INT2STR(member.GetInt64());
    if (member.IsUint64()) return INT2STR(member.GetUint64());
    if (member.IsDouble()) return StrUtil::format("%f", member.GetDouble());
    if (member.IsBool()) return member.GetBool() ? "true" : "false";
    return std::string(fallback);
}

int getJsonInt32Value(const JsonValue& object, const char* name, int fallback) {
    return readInteger(object, name, fallback);
}

std::int64_t getJsonInt64Value(const JsonValue& object, const char* name, std::int64_t fallback) {
    return readInteger(object, name, fallback);
}

unsigned getJsonUint32Value(const JsonValue& object, const char* name, unsigned fallback) {
    return readInteger(object, name, fallback);
}

std::uint64_t getJsonUint64Value(const JsonValue& object, const char* name, std::uint64_t fallback) {
    return readInteger(object, name, fallback);
}

double getJsonDoubleValue(const JsonValue& object, const char* name, double fallback) {
    const JsonValue* const member = findMember(object, name);
    if (!member) return fallback;
    if (member->IsNumber()) return member->GetDouble();
    if (member->IsString()) return StrUtil::toDouble(textOf(*member));
    return member->IsBool() || member->IsNull() ? 0 : fallback;
}

bool getJsonBoolValue(const JsonValue& object, const char* name, bool fallback) {
    const JsonValue& member = getJsonMember(object, name);
    if (member.IsBool()) return member.GetBool();
    if (!member.IsString()) return fallback;

    const std::string word = StrUtil::ToLower(textOf(member));
    if (word == "t" || word == "true" || word == "y" || word == "yes") return true;
    if (word == "f" || word == "false" || word == "n" || word == "no") return false;
    return fallback;
}

bool getJsonBool2Value(const JsonValue& object, const char* name, bool fallback) {
    return getJsonInt32Value(object, name, fallback ? 1 : 0) != 0;
}
