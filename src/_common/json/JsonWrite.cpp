#include "_common/json/JsonWrite.h"

#include "_common/text/StrUtil.h"

namespace {

std::string compactOutsideStrings(std::string_view json) {
    std::string compact;
    bool inString = false;
    bool escaped = false;
    char previous = '\0';
    for (const char c : json) {
        const bool isLayout = !inString && (c == '\n' || (c == ' ' && previous == ':'));
        if (!isLayout) compact += c;
        if (c == '"' && !escaped) inString = !inString;
        escaped = c == '\\' && !escaped;
        previous = c;
    }
    return compact;
}

}  // namespace

std::string writeJson(const JsonEmitter& emit) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.SetIndent(' ', 0);
    emit(writer);
    return zipJson(buffer, false);
}

std::string writeJsonObject(const JsonEmitter& emitMembers) {
    return writeJson([&](JsonWriter& writer) {
        const JsonObjectScope object(writer);
        emitMembers(writer);
    });
}

std::string zipJson(const rapidjson::StringBuffer& buffer, bool strip) {
    std::string text = compactOutsideStrings(buffer.GetString());
    if (!strip) return text;
    text = StrUtil::ReplaceString(text, "{\"", "{");
    text = StrUtil::ReplaceString(text, ",\"", ",");
    return StrUtil::ReplaceString(text, "\":", ":");
}

std::string unzipJson(std::string_view text) {
    std::string json = StrUtil::ReplaceString2(text, "{", "{\"");
    json = StrUtil::ReplaceString2(json, ",", ",\"");
    return StrUtil::ReplaceString2(json, ":", "\":");
}
