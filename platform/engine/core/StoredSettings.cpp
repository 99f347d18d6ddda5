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

/// How far a file can be trusted.
enum class Trust {
    None,       ///< Missing, empty or damaged.
    Unchecked,  ///< Parses, but has no last line: written before there was one, or by someone else.
    Checked,    ///< Parses, and its last line vouches for every byte before it.
};

struct Loaded {
    Trust trust = Trust::None;
    ValueMap entries;
};

/// Unchecked for a file without the last line; nothing for one with a line that does not match.
std::optional<Trust> trustOf(std::string_view bytes) {
    const std::size_t opening = bytes.rfind(kCheckOpening);
    if (opening == std::string_view::npos && !bytes.ends_with(kCheckClosing)) return Trust::Unchecked;
    if (opening != std::string_view::npos && withCheck(std::string(bytes.substr(0, opening))) == bytes) {
        return Trust::Checked;
    }
    return std::nullopt;
}

/// One of the two files. A damaged one is kept as "<name>.bad".
Loaded load(const std::string& path) {
    files::OwnFile file = files::readOwn(path, kSizeLimit);
    if (file.found == files::Found::Nothing || (file.found == files::Found::Bytes && file.bytes.empty())) {
        return {};
    }
    const std::optional<Trust> trust = file.found == files::Found::Bytes ? trustOf(file.bytes) : std::nullopt;
    std::optional<ValueMap> entries = trust ? parsePropertyList(file.bytes) : std::nullopt;
    if (!entries) {
        files::keepAsBad(path);
        return {};
    }
    return {*trust, std::move(*entries)};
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

void StoredSettings::setInUse(InUse inUse) {
    const std::scoped_lock lock(_mutex);
    _inUse = std::move(inUse);
}

void StoredSettings::unload() {
    const std::scoped_lock lock(_mutex);
    _entries.reset();
    _changed = false;
    _inUse = nullptr;
}

StoredSettings::Yielding StoredSettings::settle(std::string_view key, Value& kept, const Value& other) const {
    if (kept == other || !_inUse) return Yielding::Neither;
    const Use otherUse = _inUse(key, other.asString());
    if (otherUse == Use::Free) return Yielding::Neither;
    if (otherUse == Use::InUse && _inUse(key, kept.asString()) != Use::InUse) {
        kept = other;
        return Yielding::Kept;
    }
    return Yielding::Other;
}

ValueMap& StoredSettings::entries() {
    if (!_entries) {
        const std::string folder = files::writableFolder();
        _path = folder.empty() ? folder : folder + std::string(kFileName);
        _copyPath = folder.empty() ? folder : folder + std::string(kCopyName);
        const Loaded file = load(_path);
        const Loaded copy = load(_copyPath);
        // A checked file wins over one without the check, which may be an old one or someone else's; of
        // two alike, the one written first. No entry is ever deleted, so one that only the other holds
        // was lost from this one, and is taken from the other: above all the install id, without which
        // nothing enciphered with it can be read again. For the same reason a value that reads what is
        // kept wins over one that reads nothing, even in a whole file: that may be another install's. The
        // value that yields is kept even where it reads nothing here, as it may read what is kept elsewhere.
        const bool copyFirst = copy.trust > file.trust;
        const std::string& firstPath = copyFirst ? _copyPath : _path;
        const std::string& otherPath = copyFirst ? _path : _copyPath;
        ValueMap entries = (copyFirst ? copy : file).entries;
        bool keepsFirst = false;
        bool keepsOther = false;
        for (const auto& [key, value] : (copyFirst ? file : copy).entries) {
            const auto [entry, isAdded] = entries.try_emplace(key, value);
            if (isAdded) continue;
            const Yielding yielding = settle(key, entry->second, value);
            keepsFirst = keepsFirst || yielding == Yielding::Kept;
            keepsOther = keepsOther || yielding == Yielding::Other;
        }
        if (keepsFirst) files::keepAside(firstPath);
        if (keepsOther) files::keepAside(otherPath);
        // The next flush puts back a file that was lost or lacks the check, and brings the copy up to
        // date after a stop between the two writes.
        const auto isUpToDate = [&](const Loaded& loaded) {
            return loaded.trust == Trust::Checked && loaded.entries == entries;
        };
        const bool isNew = file.trust == Trust::None && copy.trust == Trust::None;
        _changed = !isNew && !(isUpToDate(file) && isUpToDate(copy));
        _entries = std::move(entries);
    }
    return *_entries;
}

}  // namespace engine
