/*
 * Splits scripts into steps for the targets and mutates them line by line for the fuzzer and the
 * corpus test. A mutation splits the input into lines, lets a Mutator make a few random changes,
 * with lines of the donor at hand, and joins the result again. All randomness comes from the
 * caller's generator, so the same seed and texts give the same script. The line list is never
 * empty, which the random choices rely on.
 */
#include "fuzz/targets/FuzzTarget.h"

#include <algorithm>
#include <cctype>

#include "_common/text/StrUtil.h"
#include "engine/core/Utf.h"

namespace fuzz {
namespace {

using Lines = std::vector<std::string>;

constexpr int kMostChanges = 3;
constexpr std::size_t kBytesPerValue = 16;
constexpr int kLongTextRepeats = 300;

constexpr std::array kExtremeNumbers{
    "0",          "1",          "2",          "-1",         "14",          "15",
    "239",        "255",        "10001",      "2147483647", "-2147483648", "2147483648",
    "4294967295", "4294967296", "2147483000", "1e308",      "0.5",         "18446744073709551615"};

constexpr std::array kExtremeValues{
    "null",          "true",         "[]",           "{}",           R"("")",           R"("nan")",
    R"("-inf")",     R"("1e308")",   R"("%s%n%")",   R"("%ff%00")",  R"("\u0000")",     R"("\udc00")",
    R"("\n\t\r")",   R"("\u202e😀")", R"("../../x")", R"("http://")", R"("|")",          R"("\"\\")",
    R"("ffff7777")", "\"\xc3\xff\"", R"("<b>&")",    R"("50")",      R"("-2147483648")"};

// Makes one random change per call to change(). The generator is held by reference and has to
// outlive the object.
class Mutator {
public:
    explicit Mutator(std::minstd_rand& random) : _random(random) {}

    void change(Lines& lines, const Lines& donor) {
        // Needs at least one line, as below(0) would divide by zero; the erasing case therefore
        // keeps the last line.
        const std::size_t at = below(lines.size());
        switch (below(8)) {
            // Counted from the end, so new lines go anywhere but before the first: with 3 lines, 0
            // appends and 2 inserts at index 1.
            case 0: lines.insert(lines.begin() + std::ssize(lines) - at, pick(donor)); break;
            case 1: lines.insert(lines.begin() + std::ssize(lines) - at, std::string(pick(lines))); break;
            case 2: std::swap(lines[at], lines[below(lines.size())]); break;
            case 3:
                if (lines.size() > 1) lines.erase(lines.begin() + at);
                break;
            case 4: replaceNumber(lines[at]); break;
            case 5: replaceValue(lines[at]); break;
            // Lenient readers take many odd values at once, which saves runs.
            default:
                // A line of 100 bytes gets 6 replacements and one under 16 bytes gets none. The
                // count is fixed beforehand, however much the line grows.
                for (auto left = lines[at].size() / kBytesPerValue; left > 0; --left) {
                    below(3) == 0 ? replaceValue(lines[at]) : replaceNumber(lines[at]);
                }
        }
    }

    std::size_t below(std::size_t count) { return _random() % count; }

private:
    template <class Choices>
    const typename Choices::value_type& pick(const Choices& choices) {
        return choices[below(choices.size())];
    }

    void replaceNumber(std::string& line) {
        constexpr const char* kDigits = "-0123456789";
        std::size_t start = line.find_first_of(kDigits, below(line.size() + 1));
        if (start == line.npos) return;
        // The search may land inside a number, so this steps back to its first digit: from the 3
        // in "x 1234" to the 1. If the number opens the line, npos + 1 wraps to 0.
        start = line.find_last_not_of(kDigits, start) + 1;
        line.replace(start, line.find_first_not_of(kDigits, start) - start, pick(kExtremeNumbers));
    }

    /// Replaces the value of a JSON member, or makes its text long.
    void replaceValue(std::string& line) {
        const std::size_t colon = line.find(':', below(line.size() + 1));
        if (colon == line.npos || colon + 1 == line.size()) return;
        const std::size_t start = colon + 1;
        const bool isText = line[start] == '"';
        // A bare value ends before a comma or closing brace, a text at the next quote. Without
        // such an end the line stays as it is, as it does for objects and arrays.
        const std::size_t end = isText ? line.find('"', start + 1) : line.find_first_of(",}", start);
        if (end == line.npos || line[start] == '{' || line[start] == '[') return;

        if (isText && below(4) == 0) {
            const std::string piece = line.substr(start + 1, std::min<std::size_t>(end - start - 1, 4));
            // Each copy goes in just before the closing quote, so `end` stays valid. "abcdef"
            // grows by 300 times "abcd", or 1200 bytes.
            for (int i = 0; i < kLongTextRepeats; ++i) line.insert(end, piece);
        } else {
            // Adding isText takes in the closing quote, as the replacements bring their own.
            line.replace(start, end - start + isText, pick(kExtremeValues));
        }
    }

    std::minstd_rand& _random;
};

Lines linesOf(std::string_view text) {
    Lines lines = StrUtil::componentsSeparatedByString(text, '\n');
    if (lines.empty()) lines.emplace_back();
    return lines;
}

}  // namespace

// "flip 3" gives "flip" and "3". For a line without a space, std::min keeps substr() from throwing
// and `rest` is empty.
Step::Step(std::string_view line)
    : word(line.substr(0, line.find(' '))), rest(line.substr(std::min(word.size() + 1, line.size()))) {}

int Step::choice(int count) const {
    // Going through unsigned keeps negative numbers in range: -1 becomes 4294967295, which for a
    // count of 8 gives 7. The count must not be zero.
    return static_cast<int>(static_cast<unsigned>(StrUtil::toInt(rest)) % static_cast<unsigned>(count));
}

std::vector<Step> stepsOf(std::string_view script) {
    std::vector<Step> steps;
    for (const std::string& line : linesOf(script)) steps.emplace_back(line);
    return steps;
}

std::string mutateScript(std::string_view input, std::string_view donor, std::minstd_rand& random) {
    Mutator mutator(random);
    Lines lines = linesOf(input);
    for (auto left = 1 + mutator.below(kMostChanges); left > 0; --left) mutator.change(lines, linesOf(donor));

    std::string script;
    for (const std::string& line : lines) script += line + '\n';
    // Drops the newline after the last line; there is always one to drop.
    script.pop_back();
    return script;
}

bool isUtf8(const std::string& text) {
    return engine::toUtf8(engine::toUtf32(text)) == text;
}

}  // namespace fuzz
