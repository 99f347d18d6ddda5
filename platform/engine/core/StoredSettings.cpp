#include "engine/core/StoredSettings.h"

#include <pugixml.hpp>

#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"

namespace engine {
namespace {

std::string toPropertyList(const ValueMap& entries) {
    pugi::xml_document document;
    pugi::xml_node dictionary = document.append_child("plist").append_child("dict");
    for (const auto& [key, value] : entries) {
        dictionary.append_child("key").text() = key.c_str();
        dictionary.append_child("string").text() = value.asString().c_str();
    }
    std::ostringstream xml;
    document.save(xml);
    return xml.str();
}

ValueMap load(const std::string& path) {
    if (!files::exists(path)) return {};
    std::optional<ValueMap> entries = parsePropertyList(files::read(path).value_or(""));
    if (!entries) files::keepAsBad(path);
    return std::move(entries).value_or(ValueMap());
}

}  // namespace

StoredSettings& StoredSettings::instance() {
    static auto* const settings = new StoredSettings;
    return *settings;
}

std::string StoredSettings::get(std::string_view key, std::string_view fallback) {
    const std::scoped_lock lock(_mutex);
    const Value& value = lookUp(entries(), key);
    return value.isNull() ? std::string(fallback) : value.asString();
}

void StoredSettings::set(const std::string& key, std::string value) {
    const std::scoped_lock lock(_mutex);
    Value replacement(std::move(value));
    Value& entry = entries()[key];
    if (entry == replacement) return;
    entry = std::move(replacement);
    _changed = true;
}

bool StoredSettings::flush() {
    const std::scoped_lock lock(_mutex);
    if (_changed && !_path.empty()) _changed = !files::write(_path, toPropertyList(*_entries));
    return !_changed;
}

void StoredSettings::unload() {
    const std::scoped_lock lock(_mutex);
    _entries.reset();
    _changed = false;
}

ValueMap& StoredSettings::entries() {
    if (!_entries) {
        const std::string folder = files::writableFolder();
        _path = folder.empty() ? folder : folder + std::string(kFileName);
        _entries = load(_path);
    }
    return *_entries;
}

}  // namespace engine
