#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Strict readers for what clients send.
namespace server {

/// The value of a text that is wholly a decimal number from 0 to INT_MAX.
std::optional<int> parseCount(std::string_view text);

/// `text` as well-formed UTF-8 without control characters, cut to `maxCharacters`.
std::string displayText(std::string_view text, std::size_t maxCharacters);

/// `text` as a player's name.
std::string playerName(std::string_view text);

/// `text` as a lower-case country code; "xx" when it is none.
std::string countryCode(std::string_view text);

}  // namespace server
