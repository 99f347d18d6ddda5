#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

/// Texts by key, kept in one property list in the writable folder. Any thread.
class StoredSettings {
public:
    static constexpr std::string_view kFileName = "settings.plist";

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
    std::optional<ValueMap> _entries;
    bool _changed = false;
};

}  // namespace engine
