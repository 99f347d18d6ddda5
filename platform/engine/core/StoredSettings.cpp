#include "engine/core/StoredSettings.h"

#include <pugixml.hpp>

#include <cstdint>
#include <ranges>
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

constexpr std::size_t kSizeLimit = std::size_t{1} << 20;
constexpr std::string_view kCheckOpening = "<!-- check ";
constexpr std::string_view kCheckClosing = " -->\n";

/// FNV-1a over the bytes, as 16 hexadecimal digits.
std::string checkOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    std::string digits(16, '0');
    for (char& digit : digits | std::views::reverse) {
        digit = "0123456789abcdef"[hash & 0xf];
        hash >>= 4;
    }
    return digits;
}

/// The property list, and a last line that vouches for every byte before it.
std::string withCheck(const std::string& propertyList) {
    return propertyList + std::string(kCheckOpening) + checkOf(propertyList) + std::string(kCheckClosing);
}

/// A file without the last line was written before there was one, and is taken as it is.
bool isWhole(std::string_view bytes) {
    const std::size_t opening = bytes.rfind(kCheckOpening);
    if (opening == std::string_view::npos && !bytes.ends_with(kCheckClosing)) return true;
    return opening != std::string_view::npos && withCheck(std::string(bytes.substr(0, opening))) == bytes;
}

/// The entries of one of the two files; nothing when it is missing, empty or damaged. A damaged one is
/// kept as "<name>.bad".
std::optional<ValueMap> load(const std::string& path) {
    files::OwnFile file = files::readOwn(path, kSizeLimit);
    if (file.found == files::Found::Nothing || (file.found == files::Found::Bytes && file.bytes.empty())) {
        return std::nullopt;
    }
    std::optional<ValueMap> entries;
    if (file.found == files::Found::Bytes && isWhole(file.bytes)) entries = parsePropertyList(file.bytes);
    if (!entries) files::keepAsBad(path);
    return entries;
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
    if (_changed && !_path.empty()) {
        const std::string bytes = withCheck(toPropertyList(*_entries));
        _changed = !(files::write(_path, bytes) && files::write(_copyPath, bytes));
    }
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
        _copyPath = folder.empty() ? folder : folder + std::string(kCopyName);
        std::optional<ValueMap> entries = load(_path);
        const std::optional<ValueMap> copy = load(_copyPath);
        // The next flush puts back a file that was lost, and brings the copy up to date after a stop
        // between the two writes.
        _changed = entries ? copy != entries : copy.has_value();
        _entries = entries ? std::move(entries) : copy.value_or(ValueMap());
    }
    return *_entries;
}

}  // namespace engine
