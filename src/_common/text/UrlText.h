#pragma once

#include <string>
#include <string_view>

/// Form encoding: a space becomes "+", and any byte but letters, digits and "-._~" becomes "%xx".
std::string URLencode(std::string_view text);
/// The reverse. A "%" with fewer than two characters after it is dropped.
std::string URLdecode(std::string_view text);

/// The value of a hexadecimal digit; meaningless for any other character.
char from_hex(char digit);
/// The lower-case hexadecimal digit of the low four bits.
char to_hex(char value);

std::string _replaceStr(std::string_view text, std::string_view from, std::string_view to);
/// The address without "/" and ":", fit to be a file name.
std::string __url2UniqueName(std::string_view url);
