/*
 * Encodes and decodes URL text byte by byte, with to_hex() and from_hex() converting single
 * hexadecimal digits. Neither direction looks at the character encoding, so a multi-byte character
 * becomes one "%xx" for each byte.
 */
#include "_common/text/UrlText.h"

#include "_common/text/StrUtil.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isUnreserved(char c) {
    return isDigit(c) || StrUtil::IsOnlyAlphabet({&c, 1}) || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string URLencode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            // The shift may carry sign bits down from a byte above 0x7F; to_hex() masks them off.
            // "/" is 0x2F and gives "%2f".
            encoded += {'%', to_hex(static_cast<char>(c >> 4)), to_hex(c)};
        }
    }
    return encoded;
}

std::string URLdecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i] == '+' ? ' ' : text[i];
        } else if (i + 2 < text.size()) {
            // "%41" gives 4 << 4 | 1 = 65, the letter "A".
            decoded += static_cast<char>(from_hex(text[i + 1]) << 4 | from_hex(text[i + 2]));
            i += 2;
        } else {
            // Fewer than two characters remain, so they are copied and decoding ends: "50%" gives
            // "50".
            return decoded.append(text.substr(i + 1));
        }
    }
    return decoded;
}

char from_hex(char digit) {
    if (isDigit(digit)) return static_cast<char>(digit - '0');
    return static_cast<char>(digit - (digit >= 'A' && digit <= 'Z' ? 'A' : 'a') + 10);
}

char to_hex(char value) {
    return "0123456789abcdef"[value & 0xF];
}

std::string _replaceStr(std::string_view text, std::string_view from, std::string_view to) {
    return StrUtil::ReplaceString(text, from, to);
}

std::string __url2UniqueName(std::string_view url) {
    std::string name(url);
    std::erase_if(name, [](char c) { return c == '/' || c == ':'; });
    return name;
}
