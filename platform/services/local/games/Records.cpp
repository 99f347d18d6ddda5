/*
 * Keeps texts in one flat map, under keys such as "snapshot/first", and writes the whole map to a
 * JSON file on each change. Reads and changes hold the mutex throughout, and memory takes a change
 * only once the file has it.
 */
#include "services/local/games/Records.h"

#include "engine/core/Files.h"
#include "services/local/JsonFile.h"

namespace services {
namespace {

std::string keyOf(std::string_view kind, const std::string& name) {
    return std::string(kind) + '/' + name;
}

}  // namespace

Records::Records(std::string path) : _path(std::move(path)) {
    if (auto values = readJsonFile(_path)) {
        _values = std::move(*values);
    } else {
        // The map starts empty then, and the next change writes to this same path, so the old file
        // is dealt with before that.
        engine::files::keepAsBad(_path);
    }
}

std::string Records::get(std::string_view kind, const std::string& name) const {
    const std::scoped_lock lock(_mutex);
    return engine::lookUp(_values, keyOf(kind, name)).asString();
}

std::map<std::string, std::string> Records::all(std::string_view kind) const {
    const std::scoped_lock lock(_mutex);
    // The slash belongs to the prefix, so the kind "snap" does not match "snapshot/first".
    const std::string prefix = keyOf(kind, "");
    std::map<std::string, std::string> found;
    for (const auto& [key, value] : _values) {
        if (key.starts_with(prefix)) found[key.substr(prefix.size())] = value.asString();
    }
    return found;
}

bool Records::set(std::string_view kind, const std::string& name, const std::string& text) {
    const std::scoped_lock lock(_mutex);
    engine::ValueMap changed = _values;
    changed[keyOf(kind, name)] = text;
    return replaceWith(std::move(changed));
}

bool Records::erase(std::string_view kind, const std::string& name) {
    const std::scoped_lock lock(_mutex);
    engine::ValueMap changed = _values;
    changed.erase(keyOf(kind, name));
    return replaceWith(std::move(changed));
}

// Called with the mutex held. The callers pass a changed copy, so a failed write leaves the
// current values as they were.
bool Records::replaceWith(engine::ValueMap values) {
    if (!writeJsonFile(_path, values)) return false;
    _values = std::move(values);
    return true;
}

}  // namespace services
