#pragma once

#include <string>
#include <string_view>

/// The text in the Base64 of RFC 4648, with padding.
std::string Base64_Enc(std::string_view text);
/// The reverse. Characters outside the alphabet, such as line breaks, are passed over.
std::string Base64_Dec(std::string_view base64);
