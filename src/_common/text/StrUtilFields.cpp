/*
 * Splits texts into fields and reads name-value pairs or typed values from them. There are two
 * splitters: getTokens() respects double quotes, while splitAtAny() cuts at any of a set of
 * characters and serves the rest. pairsOf() builds the maps with whichever splitter it is given,
 * and the Token functions pick fields by index. readTokens() combines Token() with the store()
 * overloads to fill the caller's variables.
 */
#include <algorithm>

#include "_common/text/StrUtil.h"
#include "_common/text/UrlText.h"

namespace {

constexpr auto npos = std::string_view::npos;

StrUtil::Fields splitAtAny(std::string_view text, std::string_view delimiters) {
    StrUtil::Fields fields;
    for (std::size_t end; (end = text.find_first_of(delimiters)) != npos; text.remove_prefix(end + 1)) {
        fields.emplace_back(text.substr(0, end));
    }
    // What follows the last delimiter is a field too, even when empty, so the result has at least
    // one: "a," gives "a" and "".
    fields.emplace_back(text);
    return fields;
}

/// The first two parts of each "name=value" field, with `split` cutting at both levels.
template <class Map>
Map pairsOf(std::string_view text, char separator, StrUtil::Fields (*split)(std::string_view, char),
            std::string (*decode)(std::string_view) = nullptr) {
    Map pairs;
    for (const std::string& field : split(text, separator)) {
        const StrUtil::Fields parts = split(field, '=');
        // A field without "=" is skipped, while "a=" is kept with an empty value.
        if (parts.size() < 2) continue;
        // Decoding comes after both splits, so an encoded "&" or "=" stays part of its name or
        // value. A repeated name keeps its last value.
        pairs[decode ? decode(parts[0]) : parts[0]] = decode ? decode(parts[1]) : parts[1];
    }
    return pairs;
}

void store(const std::string& field, std::span<char> target) {
    // Keeps one place for the terminator, so the target must hold at least one character.
    target[field.copy(target.data(), target.size() - 1)] = '\0';
}

template <class Number>
void store(const std::string& field, Number* target) {
    if constexpr (std::is_integral_v<Number>) {
        *target = static_cast<Number>(StrUtil::toInt64(field));
    } else {
        *target = static_cast<Number>(StrUtil::toDouble(field));
    }
}

}  // namespace

StrUtil::Fields StrUtil::getTokens(std::string_view text, char separator) {
    Fields fields;
    while (true) {
        const bool opens = text.starts_with('"');
        const std::size_t closingQuote = opens ? text.find('"', 1) : npos;
        const bool closes = closingQuote != npos;
        // The search for the separator starts behind the closing quote, so `"a,b",c` gives `a,b`
        // and `c`. An opening quote without a partner protects nothing: `"a,b` gives `a` and `b`.
        const std::size_t end = text.find(separator, closes ? closingQuote + 1 : opens);

        std::string_view field = text.substr(0, end);
        if (opens) field.remove_prefix(1);
        if (closes) field.remove_suffix(1);
        fields.emplace_back(field);

        if (end == npos) return fields;
        text.remove_prefix(end + 1);
    }
}

StrUtil::Fields StrUtil::componentsSeparatedByString(std::string_view text, char separator) {
    return splitAtAny(text, {&separator, 1});
}

std::map<std::string, std::string> StrUtil::getTokenParams(std::string_view text, char separator, char) {
    // The quotes come off in the outer split, so `"x=1,2",y=3` gives x the value "1,2".
    return pairsOf<std::map<std::string, std::string>>(text, separator, getTokens);
}

std::map<std::string, std::string> StrUtil::convQueryStringToMap(std::string_view query) {
    return pairsOf<std::map<std::string, std::string>>(query, '&', componentsSeparatedByString, URLdecode);
}

std::unordered_map<std::string, std::string> StrUtil::convQueryStringToUnorderedMap(std::string_view query) {
    return pairsOf<std::unordered_map<std::string, std::string>>(query, '&', componentsSeparatedByString);
}

std::string StrUtil::Token(std::string_view text, int index, std::string_view delimiters) {
    const Fields fields = splitAtAny(text, delimiters);
    // The signed size lets a negative index be compared correctly.
    return index >= 0 && index < std::ssize(fields) ? fields[index] : std::string();
}

int StrUtil::TokenCount(std::string_view text, std::string_view delimiters) {
    // At least 1, even for an empty text.
    return static_cast<int>(splitAtAny(text, delimiters).size());
}

double StrUtil::TokenF(std::string_view text, int index, std::string_view delimiters) {
    // A missing field reads as 0, since Token() gives an empty string for it.
    return toDouble(Token(text, index, delimiters));
}

long StrUtil::TokenL(std::string_view text, int index, std::string_view delimiters) {
    return toInt64(Token(text, index, delimiters));
}

bool StrUtil::readTokens(std::string_view text, std::string_view delimiters, const char* format,
                         std::initializer_list<TokenTarget> targets) {
    // A variant's index selects the letter its type requires, so a change to the order of
    // TokenTarget must be made here too.
    constexpr std::string_view kConversions = "dfils";  // In the order of TokenTarget's alternatives.
    if (!format || text.empty() || delimiters.empty()) return false;

    const std::string_view pattern = format;
    const TokenTarget* target = targets.begin();
    int index = 1;
    // Stopping one short of the end guarantees a character after each "%". Text between
    // conversions is ignored.
    for (std::size_t at = 0; at + 1 < pattern.size(); ++at) {
        if (pattern[at] != '%') continue;
        // The end test must come first, as it guards the dereference. Targets filled before a
        // mismatch keep their new values.
        if (target == targets.end() || kConversions[target->index()] != pattern[++at]) return false;
        // Counting starts at 1, so field 0 is passed over: "move 3 4" with "%i%i" stores 3 and 4.
        // A missing field stores 0 or an empty text.
        const std::string field = Token(text, index++, delimiters);
        std::visit([&](auto destination) { store(field, destination); }, *target++);
    }
    return true;
}
