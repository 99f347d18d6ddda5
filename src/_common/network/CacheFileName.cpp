#include "_common/network/CacheFileName.h"

#include <algorithm>
#include <functional>

namespace {

/// File systems allow 255 bytes; the rest is room for the suffix of a file that is being written.
constexpr std::size_t MAX_NAME_LENGTH = 230;
constexpr std::size_t SHORTENED_LENGTH = 200;

}  // namespace

std::string getCacheFileName(const std::string& key) {
    std::string name = key;
    std::ranges::replace_if(
        name, [](char c) { return c == '/' || c == ':' || c == '\0'; }, '_');
    const bool namesAFolder = name.empty() || name == "." || name == "..";
    if (!namesAFolder && name.size() <= MAX_NAME_LENGTH) return name;
    return name.substr(0, SHORTENED_LENGTH) + "~" + std::to_string(std::hash<std::string>()(key));
}
