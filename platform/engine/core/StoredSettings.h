#pragma once

#include <functional>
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
/// that one file lacks is taken from the other. Where the two hold different values for a key that
/// something kept elsewhere is enciphered with, the value that it needs wins (see setInUse), and the file
/// whose value yields is kept as "<name>.bad", or "<name>.1.bad" and on beside those kept before, whatever
/// either value reads. Any thread.
class StoredSettings {
public:
    static constexpr std::string_view kFileName = "settings.plist";
    static constexpr std::string_view kCopyName = "settings.copy.plist";

    /// What a value of a key is to what is kept elsewhere.
    enum class Use {
        Free,    ///< Nothing kept elsewhere is enciphered with the key's value.
        Unused,  ///< Something kept elsewhere may be, but none of it can be read with this value.
        InUse,   ///< Something kept elsewhere can be read only with this value.
    };
    /// Asked while the files are read, so it must not use the settings itself.
    using InUse = std::function<Use(std::string_view key, std::string_view value)>;

    static StoredSettings& instance();

    std::string get(std::string_view key, std::string_view fallback = {});
    /// Changes the entry in memory; flush() makes it last.
    void set(const std::string& key, std::string value);
    /// Writes the entries if any has changed. False when the file keeps its old content.
    bool flush();

    /// Set before the first use; without it the file that is checked, or else settings.plist, wins.
    void setInUse(InUse inUse);

    /// Forgets what is in memory and the check of values in use, as the end of the process does; the next
    /// use reads the file.
    void unload();

private:
    StoredSettings() = default;
    ValueMap& entries();
    /// Which of two files yields where they name different values of a key that is not free.
    enum class Yielding { Neither, Kept, Other };
    /// Of two values for the key, keeps `other` where only it is in use.
    Yielding settle(std::string_view key, Value& kept, const Value& other) const;

    std::mutex _mutex;
    std::string _path;
    std::string _copyPath;
    std::optional<ValueMap> _entries;
    bool _changed = false;
    InUse _inUse;
};

}  // namespace engine
