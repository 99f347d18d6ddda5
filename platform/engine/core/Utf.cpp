/*
 * Converts text between UTF-8, UTF-16 and UTF-32 one code point at a time. takeCharacter decodes
 * from the front of a shrinking view and appendCharacter encodes onto the end of a string; the
 * public functions loop around one or both. Malformed input does not stop a conversion: it turns
 * into U+FFFD and the loop goes on.
 */
#include "engine/core/Utf.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

/// The first code point that needs 0, 1, 2 or 3 continuation bytes.
constexpr std::array<char32_t, 4> kFirstWithContinuations = {0, 0x80, 0x800, kSupplementary};

bool isScalar(char32_t code) {
    return code <= kLastCodePoint && (code < kHighSurrogates || code >= kSurrogatesEnd);
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The leading one bits give the sequence length: 0 for ASCII, 2 to 4 for a lead byte. A single
    // one marks a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the view and starts the next character, so C3
        // 41 gives U+FFFD and then A.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // Rejects overlong forms too: C0 80 decodes to 0, below the 0x80 where two bytes begin.
    return code >= kFirstWithContinuations[length - 1] && isScalar(code) ? code : kReplacement;
}

void appendCharacter(std::string& utf8, char32_t code) {
    constexpr std::array<unsigned char, 4> kLeadBits = {0x00, 0xC0, 0xE0, 0xF0};
    if (!isScalar(code)) code = kReplacement;
    int continuations = 3;
    while (code < kFirstWithContinuations[continuations]) --continuations;
    utf8 += static_cast<char>(kLeadBits[continuations] | code >> 6 * continuations);
    while (continuations-- > 0) utf8 += static_cast<char>(0x80 | (code >> 6 * continuations & 0x3F));
}

}  // namespace

std::u32string toUtf32(std::string_view utf8) {
    std::u32string result;
    while (!utf8.empty()) result += takeCharacter(utf8);
    return result;
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string result;
    while (!utf8.empty()) {
        const char32_t code = takeCharacter(utf8);
        if (code < kSupplementary) {
            result += static_cast<char16_t>(code);
        } else {
            result += static_cast<char16_t>(kHighSurrogates + ((code - kSupplementary) >> 10));
            // U+1F600 becomes D83D DE00. No subtraction is needed here, as the low ten bits of
            // 0x10000 are zero.
            result += static_cast<char16_t>(kLowSurrogates + (code & 0x3FF));
        }
    }
    return result;
}

std::string toUtf8(std::u32string_view utf32) {
    std::string result;
    for (const char32_t code : utf32) appendCharacter(result, code);
    return result;
}

std::string toUtf8(std::u16string_view utf16) {
    const auto isIn = [&](std::size_t i, char32_t half) {
        return i < utf16.size() && (utf16[i] & 0xFC00u) == half;
    };
    std::string result;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        if (isIn(i, kHighSurrogates) && isIn(i + 1, kLowSurrogates)) {
            // The increment skips the low half just used. An unpaired half reaches appendCharacter
            // unchanged and becomes U+FFFD there.
            code = kSupplementary + ((code - kHighSurrogates) << 10) + (utf16[++i] - kLowSurrogates);
        }
        appendCharacter(result, code);
    }
    return result;
}

}  // namespace engine
