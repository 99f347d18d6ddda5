#include "_common/network/CacheFileName.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>

#include "_common/text/UrlText.h"

namespace {

/// File systems allow 255 bytes; the rest is room for the suffix of a file that is being written.
constexpr std::size_t MAX_NAME_LENGTH = 230;
constexpr std::size_t SHORTENED_LENGTH = 200;

std::atomic<CacheDigest> makeDigest = &EVP_Digest;

}  // namespace

std::string getCacheFileName(const std::string& key) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // A digest that failed promises nothing of what it wrote.
    if (makeDigest.load()(key.data(), key.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        return {};
    std::string name;
    for (unsigned int i = 0; i < length; ++i) {
        name += to_hex(static_cast<char>(digest[i] >> 4));
        name += to_hex(static_cast<char>(digest[i]));
    }
    return name;
}

std::string getFlatCacheFileName(const std::string& name) {
    std::string flat = name;
    std::ranges::replace_if(
        flat, [](char c) { return c == '/' || c == ':' || c == '\0'; }, '_');
    const bool namesAFolder = flat.empty() || flat == "." || flat == "..";
    if (!namesAFolder && flat.size() <= MAX_NAME_LENGTH) return flat;
    return flat.substr(0, SHORTENED_LENGTH) + "~" + std::to_string(std::hash<std::string>()(name));
}

CacheDigest replaceCacheDigest(CacheDigest digest) {
    return makeDigest.exchange(digest);
}
