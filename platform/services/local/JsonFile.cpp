#include "services/local/JsonFile.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include <filesystem>

#include "engine/core/Files.h"

namespace services {
namespace {

engine::Value plainValue(const rapidjson::Value& json) {
    if (json.IsBool()) return json.GetBool();
    if (json.IsInt64()) return json.GetInt64();
    if (json.IsNumber()) return json.GetDouble();
    if (json.IsString()) return std::string(json.GetString(), json.GetStringLength());
    return {};
}

}  // namespace

std::optional<engine::ValueMap> readJsonFile(const std::string& path) {
    engine::ValueMap values;
    const auto text = engine::files::read(path);
    if (!text) return values;

    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(*text);
    if (document.HasParseError() || !document.IsObject()) return std::nullopt;
    for (const auto& member : document.GetObject()) {
        engine::Value value = plainValue(member.value);
        if (!value.isNull()) values[member.name.GetString()] = std::move(value);
    }
    return values;
}

bool writeJsonFile(const std::string& path, const engine::ValueMap& values) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.String(key);
        writer.String(value.asString());
    }
    writer.EndObject();
    makeFolderFor(path);
    return engine::files::write(path, buffer.GetString());
}

void makeFolderFor(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
}

}  // namespace services
