#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

/// printf into a string of at most 63, or 1023, characters; a longer result is cut.
[[gnu::format(printf, 1, 2)]] std::string FORMAT_STR64(const char* format, ...);
[[gnu::format(printf, 1, 2)]] std::string FORMAT_STR1024(const char* format, ...);

/// Functions on byte strings, safe on any thread. Searches answer -1 when they find nothing.
class StrUtil {
public:
    using Fields = std::vector<std::string>;

    /// printf into a string of at most 102,399 characters.
    [[gnu::format(printf, 1, 2)]] static std::string format(const char* format, ...);

    /// The number with which the text begins, after any white space; 0 when there is none.
    static int toInt(const std::string& text);
    static std::int64_t toInt64(const std::string& text);
    static double toDouble(const std::string& text);

    /// A text of nothing but white space is trimmed to an empty one.
    static std::string Trim(std::string_view text);
    static std::string TrimLeft(std::string_view text);
    static std::string TrimRight(std::string_view text);

    /// These know the ASCII letters only.
    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);
    static bool IsOnlyAlphabet(std::string_view text);

    static int FindCharPos(std::string_view text, char wanted);
    static int ReverseFindCharPos(std::string_view text, char wanted);
    static int FindStrPos(std::string_view text, const char* wanted);
    static int ReverseFindStrPos(std::string_view text, const char* wanted);
    static bool isPrefix(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
    static bool isPostfix(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

    static std::string Left(std::string_view text, std::size_t count);
    static std::string Mid(std::string_view text, std::size_t position, std::size_t count);
    static std::string Right(std::string_view text, std::size_t count);

    /// Both replace every occurrence and never search what they inserted. An empty `from` changes nothing.
    static std::string ReplaceString(std::string_view text, std::string_view from, std::string_view to);
    static std::string ReplaceString2(std::string_view text, std::string_view from, std::string_view to);

    /// The text after the last "."; empty when there is none or it comes first.
    static std::string getExtention(std::string_view path);
    /// The text after the last "/"; the whole text when there is none or it comes first.
    static std::string getOnlyFileName(std::string_view path);
    /// The file name without its last "." and what follows.
    static std::string removeExtention(std::string_view path);

    /// Checks the form of each sequence and refuses surrogates; overlong forms pass.
    static bool isValidUTF8(std::string_view text, int& errorPos);
    static std::string getOnlyNumberString(std::string_view text);

    /// Splits a CSV line: a field in double quotes may hold separators, and loses its quotes.
    static Fields getTokens(std::string_view text, char separator);
    /// Splits at every separator, keeping empty pieces.
    static Fields componentsSeparatedByString(std::string_view text, char separator);
    /// The "name=value" fields of a text that getTokens() splits.
    static std::map<std::string, std::string> getTokenParams(std::string_view text, char separator,
                                                             char = '=');
    /// The pairs of a query string, percent-decoded.
    static std::map<std::string, std::string> convQueryStringToMap(std::string_view query);
    /// The pairs of a query string as they stand.
    static std::unordered_map<std::string, std::string> convQueryStringToUnorderedMap(std::string_view query);

    /// Field `index`, from 0, of a text cut at any of the delimiters; empty beyond the last.
    static std::string Token(std::string_view text, int index, std::string_view delimiters);
    static int TokenCount(std::string_view text, std::string_view delimiters);
    static double TokenF(std::string_view text, int index, std::string_view delimiters);
    static long TokenL(std::string_view text, int index, std::string_view delimiters);

    /// Reads fields 1, 2, ... into the targets, one for each conversion of the format: %d double*,
    /// %f float*, %i int*, %l long*, %s a character array, to which the text is cut. False when the
    /// format is null, a text is empty, or a conversion lacks a target of its type.
    template <class... Targets>
    static bool TokenArg(std::string_view text, std::string_view delimiters, const char* format,
                         Targets&&... targets) {
        return readTokens(text, delimiters, format, {TokenTarget(targets)...});
    }

    /// 1536 gives "1.5KB".
    static std::string toFileSizeVal(std::uint64_t bytes);
    /// 1500 gives "1.5K".
    static std::string toNumberSizeVal(std::uint64_t number);
    /// 1500 gives "1,500".
    static std::string toNumberCommaVal(std::uint64_t number);

private:
    using TokenTarget = std::variant<double*, float*, int*, long*, std::span<char>>;

    static bool readTokens(std::string_view text, std::string_view delimiters, const char* format,
                           std::initializer_list<TokenTarget> targets);
};
