/*
 * Checks the text helpers by comparing computed strings with expected ones, mostly through a table
 * that expectEach walks. The cases sit on the edges: limits, empty input, unclosed quotes, broken
 * UTF-8 and characters just outside a range. Number formatting, trimming, splitting, URL coding
 * and name cutting each have tests that share no state. One test formats on two threads at once to
 * show that results do not mix.
 */
#include <gmock/gmock.h>

#include <thread>

#include "_common/text/NumberText.h"
#include "_common/text/PlayerName.h"
#include "_common/text/StrUtil.h"
#include "_common/text/UrlText.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

/// Each case is what was computed and what is expected.
void expectEach(std::initializer_list<std::pair<std::string, std::string>> cases) {
    // EXPECT rather than ASSERT lets the remaining cases run after one fails. The results are
    // computed before this function is entered, as the list is built by the caller.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(NumberText, GroupsTheDigitsOnly) {
    // The sign does not count as a digit, so -123 gets no comma. A fraction is rounded first:
    // 1234567.6 becomes 1,234,568.
    expectEach({{INT2COMMASTR(999), "999"},
                {INT2COMMASTR(1000u), "1,000"},
                {INT2COMMASTR(-123), "-123"},
                {INT2COMMASTR(-123456L), "-123,456"},
                {INT2COMMASTR(1234567.6), "1,234,568"},
                {MAKECOMMASTR(""), ""},
                {StrUtil::toNumberCommaVal(UINT64_MAX), "18,446,744,073,709,551,615"}});
}

TEST(NumberText, SizesTakeTheLargestUnit) {
    // File sizes step by 1024 and plain numbers by 1000, so 1536 is 1.5KB but 1500 is 1.5K. Exact
    // multiples drop the decimal (2048 gives 2KB), while the largest 64-bit value, one byte short
    // of 16 EB, shows 16.0EB.
    expectEach({{StrUtil::toFileSizeVal(0), "0"},
                {StrUtil::toFileSizeVal(1023), "1023B"},
                {StrUtil::toFileSizeVal(1536), "1.5KB"},
                {StrUtil::toFileSizeVal(2048), "2KB"},
                {StrUtil::toFileSizeVal(UINT64_MAX), "16.0EB"},
                {StrUtil::toNumberSizeVal(999), "999"},
                {StrUtil::toNumberSizeVal(1500), "1.5K"},
                {StrUtil::toNumberSizeVal(3'000'000'000), "3G"}});
}

TEST(StrUtil, FormattingCutsAtItsLimit) {
    const std::string text(200'000, 'x');
    // The limit includes the terminating zero, so 64 leaves 63 characters and 1024 leaves 1023.
    EXPECT_EQ(FORMAT_STR64("%s", text.c_str()), text.substr(0, 63));
    EXPECT_EQ(FORMAT_STR1024("%s", text.c_str()).size(), 1023u);
    EXPECT_EQ(StrUtil::format("%s", text.c_str()).size(), 102'399u);
}

TEST(StrUtil, FormatIsSafeOnAnyThread) {
    // Each thread formats its own letter, so a buffer shared between the threads would show up as
    // a mixed or wrong text. ASSERT_EQ leaves just this lambda, which it may do because the lambda
    // returns void.
    const auto formatMany = [](char mark) {
        const std::string text(500, mark);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(StrUtil::format("%s", text.c_str()), text);
    };
    // Both threads are joined by their destructors as the test ends.
    const std::jthread first(formatMany, 'a'), second(formatMany, 'b');
}

TEST(StrUtil, PiecesOfATextStayInsideIt) {
    // Counts and positions past the end are clamped. Case changes touch ASCII letters alone: '{'
    // follows 'z' and '@' precedes 'A', just as '/' and ':' enclose the digits. A slash or dot at
    // position 0 does not split a name, so "/a" stays whole and ".hidden" has no extension.
    expectEach({{StrUtil::Trim("\t\v a b\r\n"), "a b"},
                {StrUtil::TrimLeft(" \n"), ""},
                {StrUtil::TrimRight(" \n"), ""},
                {StrUtil::Left("abc", 9), "abc"},
                {StrUtil::Mid("abc", 1, 9), "bc"},
                {StrUtil::Mid("abc", 9, 1), ""},
                {StrUtil::Right("abc", 2), "bc"},
                {StrUtil::Right("abc", 9), "abc"},
                {StrUtil::ToUpper("az{é"), "AZ{é"},
                {StrUtil::ToLower("AZ@É"), "az@É"},
                {StrUtil::getOnlyNumberString("-1.2/:9"), "129"},
                {StrUtil::getOnlyFileName("/a/b.png"), "b.png"},
                {StrUtil::getOnlyFileName("/a"), "/a"},
                {StrUtil::removeExtention("/a.x/b.c.png"), "b.c"},
                {StrUtil::getExtention("b.c.png"), "png"},
                {StrUtil::getExtention(".hidden"), ""}});
    // A null search text is not found, whereas an empty one is found at the start.
    EXPECT_EQ(StrUtil::FindStrPos("abab", nullptr), -1);
    EXPECT_EQ(StrUtil::FindStrPos("abab", ""), 0);
    EXPECT_EQ(StrUtil::ReverseFindStrPos("abab", "ab"), 2);
    EXPECT_EQ(StrUtil::FindCharPos("abab", 'c'), -1);
}

TEST(StrUtil, ReplacingAlwaysEndsAndMissesNothing) {
    // Inserted text is not searched again, or replacing "a" by "aa" would go on forever. An empty
    // search text leaves the input as it is.
    expectEach({{StrUtil::ReplaceString("aXa", "a", "aa"), "aaXaa"},
                {StrUtil::ReplaceString("a", "a", "a"), "a"},
                {StrUtil::ReplaceString("abcabc.", "abc", ""), "."},
                {StrUtil::ReplaceString("abc", "", "x"), "abc"}});
}

TEST(StrUtil, SplitsIntoFields) {
    // Quotes are removed and protect the separators between them, and an empty field between two
    // commas is kept.
    EXPECT_THAT(StrUtil::getTokens(R"(a,"b,c",,"d")", ','), ElementsAre("a", "b,c", "", "d"));
    // A quote without a partner is dropped and protects nothing, so the commas after it still
    // split.
    EXPECT_THAT(StrUtil::getTokens(R"("open,x,)", ','), ElementsAre("open", "x", ""));
    EXPECT_THAT(StrUtil::getTokens("", ','), ElementsAre(""));
    // The quoted part counts as one field, "b" is left out for want of '=', and a second '=' ends
    // the value, so "c=3=4" yields 3.
    EXPECT_THAT(StrUtil::getTokenParams(R"("a=1;2";b;c=3=4)", ';'),
                ElementsAre(Pair("a", "1;2"), Pair("c", "3")));
    // The first variant turns '+' into a space and decodes escapes, while the unordered one keeps
    // the '+'. "e" has no '=' and gives no entry.
    EXPECT_THAT(StrUtil::convQueryStringToMap("a%20b=c+d%2b&e"), ElementsAre(Pair("a b", "c d+")));
    EXPECT_THAT(StrUtil::convQueryStringToUnorderedMap("a=c+d"), ElementsAre(Pair("a", "c+d")));
    // The separators form a set. "1,2.5;" splits at ',' and ';' into "1", "2.5" and an empty last
    // token, so index 3 is past the end and gives an empty text.
    EXPECT_EQ(StrUtil::TokenCount("1,2.5;", ",;"), 3);
    EXPECT_EQ(StrUtil::TokenF("1,2.5;", 1, ",;"), 2.5);
    EXPECT_EQ(StrUtil::Token("1,2.5;", 3, ",;"), "");
}

TEST(StrUtil, TokenArgFillsOnlyTargetsOfTheRightTypeAndSize) {
    double real = 0;
    float single = 0;
    int whole = 0;
    long large = 0;
    // The neighbour directly follows the four characters, so writing one byte too many would
    // overwrite its '!'.
    struct {
        char text[4];
        char neighbour = '!';
    } buffer;
    // The leading word is skipped before targets are filled. "overlong" is cut to three characters
    // plus the terminator, and 5000000000 would not fit in 32 bits.
    ASSERT_TRUE(StrUtil::TokenArg("cmd 1.5 2.5 3 5000000000 overlong", " ", "%d %f %i %l %s", &real, &single,
                                  &whole, &large, buffer.text));
    EXPECT_EQ(std::tie(real, single, whole, large), std::tuple(1.5, 2.5f, 3, 5'000'000'000));
    EXPECT_STREQ(buffer.text, "ove");
    EXPECT_EQ(buffer.neighbour, '!');

    // Refused are an int where %d wants a double, two specifiers with a single target, and a null
    // format.
    EXPECT_FALSE(StrUtil::TokenArg("cmd 1", " ", "%d", &whole));
    EXPECT_FALSE(StrUtil::TokenArg("cmd 1 2", " ", "%i%i", &whole));
    EXPECT_FALSE(StrUtil::TokenArg("cmd 1", " ", nullptr, &whole));
}

TEST(StrUtil, FindsWhereUtf8GoesWrong) {
    constexpr int kValid = -1;
    // The number is the byte offset of the fault. A truncated sequence is reported where its next
    // byte is missing, so "a" plus two of three bytes gives 3, the end of the text. A surrogate is
    // reported at its first byte. The two-byte form of zero, C0 80, is accepted.
    const std::pair<const char*, int> cases[] = {{"aé오😀", kValid},  {"\xC0\x80", kValid}, {"a\x80", 1},
                                                 {"a\xF8", 1},       {"a\xEC\x98", 3},     {"\xC3x", 1},
                                                 {"\xED\xA0\x80", 0}};
    for (const auto& [text, expected] : cases) {
        // Starts at the value for valid text, so the check below also holds if a valid text leaves
        // it untouched.
        int errorPos = kValid;
        EXPECT_EQ(StrUtil::isValidUTF8(text, errorPos), expected == kValid);
        EXPECT_EQ(errorPos, expected);
    }
}

TEST(UrlText, EncodesAndDecodesEveryByte) {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    // The round trip covers the zero byte too, as the text is built by length. An incomplete
    // escape loses its '%' but keeps the digit: "%2F%4" becomes "/4".
    expectEach({{URLencode("a b/é-._~+"), "a+b%2f%c3%a9-._~%2b"},
                {URLdecode(URLencode(everyByte)), everyByte},
                {URLdecode("%2F%4"), "/4"},
                {URLdecode("a%"), "a"},
                {__url2UniqueName("https://a.b:1/c"), "httpsa.b1c"}});
}

TEST(PlayerName, AnOverlongNameKeepsItsFirstCharactersWhole) {
    const auto times = [](std::string_view piece, std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) text += piece;
        return text;
    };
    // The counts below are written for this limit, so changing the constant stops the test here.
    ASSERT_EQ(kMostNameCharacters, 64u);
    // Characters are counted, not bytes: 64 times "é" is 128 bytes and stays whole. A broken byte
    // counts as one character. Thirty pairs of "a" and a stray byte make 60 and are returned
    // untouched, while forty make 80, are cut to 32 pairs and have each stray byte replaced by
    // U+FFFD.
    expectEach({{cutName("Mallory"), "Mallory"},
                {cutName(times("M", 64)), times("M", 64)},
                {cutName(times("M", 15000)), times("M", 64)},
                {cutName(times("é", 64)), times("é", 64)},
                {cutName(times("é", 65)), times("é", 64)},
                {cutName(times("名", 7000)), times("名", 64)},
                {cutName(times("🀄", 65) + "x"), times("🀄", 64)},
                {cutName(times("a\xC3", 30)), times("a\xC3", 30)},
                {cutName(times("a\xC3", 40)), times("a\uFFFD", 32)}});
}

}  // namespace
