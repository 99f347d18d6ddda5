#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

/// Texts by key, kept in a property list in the writable folder, and again in a copy: everything that is
/// enciphered with an id stored here is lost with the id, so that no one damaged file may cost it. Each
/// file ends in a check of its bytes; a file that fails it, or cannot be read, is kept as "<name>.bad", and
/// the other is used. A file without the check is used only where the other has none either, and an entry
/// that one file lacks is taken from the other. Any thread.
class StoredSettings {
public:
    static constexpr std::string_view kFileName = "settings.plist";
    static constexpr std::string_view kCopyName = "settings.copy.plist";

    static StoredSettings& instance();

    std::string get(std::string_view key, std::string_view fallback = {});
    /// Changes the entry in memory; flush() makes it last.
    void set(const std::string& key, std::string value);
    /// Writes the entries if any has changed. False when the file keeps its old content.
    bool flush();

    /// Forgets what is in memory, as the end of the process does; the next use reads the file.
    void unload();

private:
    StoredSettings() = default;
    ValueMap& entries();

    std::mutex _mutex;
    std::string _path;
    std::string _copyPath;
    std::optional<ValueMap> _entries;
    bool _changed = false;
};

}  // namespace engine
