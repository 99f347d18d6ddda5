#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace services {

/// Texts by kind and name, kept in a JSON file. Any thread.
class Records {
public:
    explicit Records(std::string path);

    /// Empty when there is none.
    std::string get(std::string_view kind, const std::string& name) const;
    /// All of a kind, by name.
    std::map<std::string, std::string> all(std::string_view kind) const;
    /// Both are false, and change nothing, when the file cannot be written.
    bool set(std::string_view kind, const std::string& name, const std::string& text);
    bool erase(std::string_view kind, const std::string& name);

private:
    bool replaceWith(engine::ValueMap values);

    std::string _path;
    mutable std::mutex _mutex;
    engine::ValueMap _values;
};

}  // namespace services
