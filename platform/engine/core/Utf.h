#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Conversions between the encodings of Unicode. What is malformed becomes U+FFFD.
std::u32string toUtf32(std::string_view utf8);
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u32string_view utf32);
std::string toUtf8(std::u16string_view utf16);

}  // namespace engine
