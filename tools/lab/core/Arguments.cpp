/*
 * Takes command words apart by removing each one as it is read, so whatever remains at `finish` is
 * an error. Options are found by name anywhere in the list, while plain words come from the front,
 * which is why options have to be taken first.
 */
#include "lab/core/Arguments.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <sstream>

namespace lab {
namespace {

template <class Number>
Number parse(const std::string& text, std::string_view what, Number low, Number high) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "40x" stops at the x and is refused, as is an empty text. A
    // "nan" fails both range comparisons.
    if (error == std::errc() && stop == end && value >= low && value <= high) return value;

    std::ostringstream message;
    message << what << " must be a number from " << low << " to " << high << ", not \"" << text << '"';
    throw UsageError(message.str());
}

}  // namespace

std::optional<std::string> Arguments::text(std::string_view option) {
    const auto name = std::ranges::find(_words, option);
    if (name == _words.end()) return std::nullopt;
    if (name + 1 == _words.end()) throw UsageError(std::string(option) + " needs a value");
    std::string value = std::move(name[1]);
    // Only the first occurrence goes, together with its value. A repeated "--seed 1 --seed 2"
    // leaves the second pair behind for `finish` to refuse.
    _words.erase(name, name + 2);
    return value;
}

std::optional<int> Arguments::integer(std::string_view option, int low, int high) {
    const std::optional<std::string> value = text(option);
    return value ? std::optional(parse(*value, option, low, high)) : std::nullopt;
}

std::optional<double> Arguments::seconds(std::string_view option) {
    constexpr double kShortest = 0.01;
    constexpr double kLongest = 3600;
    const std::optional<std::string> value = text(option);
    return value ? std::optional(parse(*value, option, kShortest, kLongest)) : std::nullopt;
}

int Arguments::seed() {
    // A fixed default, so runs without a seed all start from the same one.
    return integer("--seed", 0, std::numeric_limits<int>::max()).value_or(1);
}

std::optional<std::string> Arguments::word() {
    if (_words.empty()) return std::nullopt;
    std::string first = std::move(_words.front());
    _words.erase(_words.begin());
    return first;
}

int Arguments::integerWord(std::string_view meaning, int low, int high) {
    // A missing word and a malformed one give different messages, both naming `meaning`.
    return parse(required(word(), meaning), meaning, low, high);
}

void Arguments::finish() const {
    if (!_words.empty()) throw UsageError("unexpected \"" + _words.front() + '"');
}

}  // namespace lab
