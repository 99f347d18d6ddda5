/*
 * Provides the byte-string helpers: printf formatting, number parsing, trimming, letter case,
 * searching, slicing, replacing, path parts and a UTF-8 check. The three formatters share
 * formatWithin() and differ in their size limit. Slices go through Mid(), which clamps the
 * position, so TrimLeft() can hand it npos unchecked. Searches that answer an int turn npos into
 * -1 through asPosition(). No state is kept between calls.
 */
#include "_common/text/StrUtil.h"

#include <algorithm>
#include <bit>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::size_t kFormatBufferSize = 102'400;
constexpr char kCaseDistance = 'a' - 'A';

/// Formats as into a buffer of that size, terminator included.
[[gnu::format(printf, 2, 0)]] std::string formatWithin(std::size_t bufferSize, const char* format,
                                                       va_list arguments) {
    // Measuring uses up a va_list, so it works on a copy and leaves `arguments` for the second
    // pass.
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    // A negative length is a formatting error; it gives an empty string, as an empty result does.
    if (length <= 0) return {};

    // One byte of the limit is kept for the terminator: a size of 64 leaves at most 63 characters.
    std::string text(std::min(static_cast<std::size_t>(length), bufferSize - 1), '\0');
    // The extra byte is the string's own terminator, which vsnprintf overwrites with another zero.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}

int asPosition(std::size_t found) {
    return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

}  // namespace

std::string FORMAT_STR64(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatWithin(64, format, arguments);
    va_end(arguments);
    return text;
}

std::string FORMAT_STR1024(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatWithin(1024, format, arguments);
    va_end(arguments);
    return text;
}

std::string StrUtil::format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatWithin(kFormatBufferSize, format, arguments);
    va_end(arguments);
    return text;
}

int StrUtil::toInt(const std::string& text) {
    return static_cast<int>(toInt64(text));
}

std::int64_t StrUtil::toInt64(const std::string& text) {
    // Reading stops at the first character that does not belong to the number, so "12px" gives 12.
    // A value beyond 64 bits is clamped to the nearest limit.
    return std::strtoll(text.c_str(), nullptr, 10);
}

double StrUtil::toDouble(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

std::string StrUtil::Trim(std::string_view text) {
    return TrimRight(TrimLeft(text));
}

std::string StrUtil::TrimLeft(std::string_view text) {
    // For a text of white space alone the search gives npos, which Mid() clamps to the end,
    // leaving an empty string.
    return Mid(text, text.find_first_not_of(kWhiteSpace), text.size());
}

std::string StrUtil::TrimRight(std::string_view text) {
    // When nothing but white space is found, npos + 1 wraps to 0 and Left() keeps nothing.
    return Left(text, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string StrUtil::ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        // Bytes outside A to Z stay as they are, so multi-byte UTF-8 characters survive.
        if (isUpper(c)) c += kCaseDistance;
    }
    return result;
}

std::string StrUtil::ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (isLower(c)) c -= kCaseDistance;
    }
    return result;
}

bool StrUtil::IsOnlyAlphabet(std::string_view text) {
    // An empty text passes, as no character fails the test.
    return std::ranges::all_of(text, [](char c) { return isUpper(c) || isLower(c); });
}

int StrUtil::FindCharPos(std::string_view text, char wanted) {
    return asPosition(text.find(wanted));
}

int StrUtil::ReverseFindCharPos(std::string_view text, char wanted) {
    return asPosition(text.rfind(wanted));
}

int StrUtil::FindStrPos(std::string_view text, const char* wanted) {
    // A null pointer must not reach find(), which would read it as a C string.
    return wanted ? asPosition(text.find(wanted)) : -1;
}

int StrUtil::ReverseFindStrPos(std::string_view text, const char* wanted) {
    return wanted ? asPosition(text.rfind(wanted)) : -1;
}

std::string StrUtil::Left(std::string_view text, std::size_t count) {
    return Mid(text, 0, count);
}

std::string StrUtil::Mid(std::string_view text, std::size_t position, std::size_t count) {
    // substr() throws when the position lies beyond the end, hence the clamp; it shortens too
    // large a count by itself.
    return std::string(text.substr(std::min(position, text.size()), count));
}

std::string StrUtil::Right(std::string_view text, std::size_t count) {
    // Limiting the count keeps the unsigned subtraction from wrapping: asking for 9 of 5
    // characters starts at 0 and gives the whole text.
    return Mid(text, text.size() - std::min(count, text.size()), count);
}

std::string StrUtil::ReplaceString(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would match at position 0 forever.
    if (from.empty()) return std::string(text);
    std::string result;
    // Each match is dropped from the view along with what precedes it, so the search goes on
    // behind it: "aaa" with "aa" replaced by "a" gives "aa".
    for (std::size_t match; (match = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, match)).append(to);
        text.remove_prefix(match + from.size());
    }
    return result.append(text);
}

std::string StrUtil::ReplaceString2(std::string_view text, std::string_view from, std::string_view to) {
    return ReplaceString(text, from, to);
}

std::string StrUtil::getExtention(std::string_view path) {
    const int dot = ReverseFindCharPos(path, '.');
    return dot > 0 ? std::string(path.substr(dot + 1)) : std::string();
}

std::string StrUtil::getOnlyFileName(std::string_view path) {
    const int slash = ReverseFindCharPos(path, '/');
    return std::string(slash > 0 ? path.substr(slash + 1) : path);
}

std::string StrUtil::removeExtention(std::string_view path) {
    const std::string name = getOnlyFileName(path);
    // Without a dot, rfind() gives npos and Left() keeps the whole name. "dir/a.tar.gz" gives
    // "a.tar".
    return Left(name, name.rfind('.'));
}

bool StrUtil::isValidUTF8(std::string_view text, int& errorPos) {
    // Reading past the end gives 0, which is no continuation byte, so a sequence cut short by the
    // end of the text fails.
    const auto byteAt = [&](std::size_t i) {
        return static_cast<unsigned char>(i < text.size() ? text[i] : 0);
    };
    const auto failAt = [&](std::size_t i) {
        errorPos = static_cast<int>(i);
        return false;
    };
    for (std::size_t i = 0; i < text.size();) {
        // The leading one bits of the first byte tell the sequence length: 0 for ASCII, 2 to 4 for
        // longer sequences. Exactly 1 marks a continuation byte, which cannot start a character.
        const int length = std::countl_one(byteAt(i));
        const bool isSurrogate = byteAt(i) == 0xED && (byteAt(i + 1) & 0xA0) == 0xA0;
        if (length == 1 || length > 4 || isSurrogate) return failAt(i);
        // Leaves `i` on the next character. For ASCII `end` equals `i`, so the single increment
        // steps over the byte and the body does not run.
        for (const std::size_t end = i + length; ++i < end;) {
            if (std::countl_one(byteAt(i)) != 1) return failAt(i);
        }
    }
    return true;
}

std::string StrUtil::getOnlyNumberString(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return digits;
}
