/*
 * Turns text into values for the server: a malformed count is refused, while names are trimmed to
 * fit and an unusable country code is replaced.
 */
#include "server/Input.h"

#include <charconv>

#include "_common/text/PlayerName.h"
#include "_common/text/StrUtil.h"
#include "engine/core/Utf.h"

namespace server {
namespace {

constexpr std::size_t kCountryCodeLength = 2;

}  // namespace

std::optional<int> parseCount(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number that fits an int, so "", "12a" and "-1" all give nothing.
    if (error != std::errc() || stop != end || value < 0) return std::nullopt;
    return value;
}

std::string displayText(std::string_view text, std::size_t maxCharacters) {
    std::u32string characters = engine::toUtf32(text);
    // Control characters go before the cut, so they do not use up the limit. Cutting in UTF-32
    // cannot split a character's bytes.
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    return engine::toUtf8(characters.substr(0, maxCharacters));
}

std::string playerName(std::string_view text) {
    return displayText(text, kMostNameCharacters);
}

std::string countryCode(std::string_view text) {
    const std::string code = StrUtil::ToLower(std::string(text));
    // "DE" gives "de", while "USA" and "U1" give "xx".
    return code.size() == kCountryCodeLength && StrUtil::IsOnlyAlphabet(code) ? code : "xx";
}

}  // namespace server
