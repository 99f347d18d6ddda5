/*
 * Pins down how the JSON readers convert each kind of member, when they answer the fallback, and
 * what the writers and the quote-stripping forms produce. One helper reads a member through all
 * the readers and joins the answers, so a table row shows a whole conversion rule. A failed parse
 * has to leave a document that still reads as fallbacks.
 */
#include <gtest/gtest.h>

#include "_common/json/JsonRead.h"
#include "_common/json/JsonWrite.h"
#include "_common/text/StrUtil.h"
#include "support/DamagedInput.h"

namespace {

/// What each reader makes of the member "m": string, int, int64, unsigned, uint64, double, bool, bool2.
std::string readEveryWay(const JsonValue& object) {
    // Each bool reader is asked twice, with the fallbacks false and true. The pair 01 therefore
    // means that the fallback was answered, while 00 and 11 are converted values.
    return StrUtil::format("%s %d %ld %u %lu %g %d%d %d%d", getJsonStringValue(object, "m", "?").c_str(),
                           getJsonInt32Value(object, "m", 9), getJsonInt64Value(object, "m", 9),
                           getJsonUint32Value(object, "m", 9), getJsonUint64Value(object, "m", 9),
                           getJsonDoubleValue(object, "m", 9), getJsonBoolValue(object, "m", false),
                           getJsonBoolValue(object, "m", true), getJsonBool2Value(object, "m", false),
                           getJsonBool2Value(object, "m", true));
}

constexpr const char* kAllFallbacks = "? 9 9 9 9 9 01 01";

TEST(JsonReaders, ConvertWhatTheyCanAndOtherwiseAnswerTheFallback) {
    // A number that does not fit the type asked for gives the fallback: -2 read as unsigned is 9,
    // and so is 2.5 read as any integer. A string is converted from its leading number, so "-1"
    // wraps to 4294967295 and "YES" is 0. The last bool reader follows the integer value, which
    // makes "YES" false for it although the first one says true.
    const std::pair<std::string, std::string> cases[] = {
        {"1", "1 1 1 1 1 1 01 11"},
        {"0", "0 0 0 0 0 0 01 00"},
        {"-2", "-2 -2 -2 9 9 -2 01 11"},
        {"3000000000", "3000000000 9 3000000000 3000000000 3000000000 3e+09 01 01"},
        {"18446744073709551615", "18446744073709551615 9 9 9 18446744073709551615 1.84467e+19 01 01"},
        {"2.5", "2.500000 9 9 9 9 2.5 01 01"},
        {"1e2", "100.000000 9 9 9 9 100 01 01"},
        {R"("42.5x")", "42.5x 42 42 42 42 42.5 01 11"},
        {R"("-1")", "-1 -1 -1 4294967295 18446744073709551615 -1 01 11"},
        {R"("YES")", "YES 0 0 0 0 0 11 00"},
        {R"("f")", "f 0 0 0 0 0 00 00"},
        {"true", "true 9 9 9 9 0 11 01"},
        {"null", "? 9 9 9 9 0 01 01"},
        {"[1]", kAllFallbacks},
        {"{}", kAllFallbacks},
    };
    for (const auto& [member, expected] : cases) {
        JsonDocument document;
        ASSERT_TRUE(parseJson(R"({"m":)" + member + "}", document));
        EXPECT_EQ(readEveryWay(document), expected) << member;
    }
}

TEST(JsonReaders, AnswerTheFallbackForAMissingMemberOrANonObject) {
    for (const char* text : {R"({"mm":1})", "[1]", "7", R"("m")", "null"}) {
        JsonDocument document;
        ASSERT_TRUE(parseJson(text, document));
        EXPECT_EQ(readEveryWay(document), kAllFallbacks) << text;
        // A missing member can be passed on as if it were there, and its elements form an empty
        // list, so callers can chain these calls unchecked.
        EXPECT_TRUE(getJsonElements(getJsonMember(document, "a"), "b").empty());
    }
}

TEST(JsonReaders, AnswerTheFallbackForDamagedAndDeeplyNestedInput) {
    std::vector<std::string> inputs = damagedCopiesOf(R"({"m":-12.5e3,"a":[1,{"s":"\u00e9\"x"},null,true]})");
    // Nesting this deep would exhaust the stack of a parser that calls itself for each level; the
    // next input does the same with objects.
    inputs.push_back(std::string(500'000, '['));
    inputs.push_back(StrUtil::ReplaceString(std::string(100'000, '.'), ".", R"({"m":)"));
    // One document serves all inputs, so a failed parse must not leave members of an earlier input
    // readable.
    JsonDocument document;
    for (const std::string& input : inputs) {
        const bool parsed = parseJson(input, document);
        // Some damaged copies are still valid JSON, and only those may give anything but
        // fallbacks.
        EXPECT_TRUE(readEveryWay(document) == kAllFallbacks || parsed) << input;
    }
    ASSERT_TRUE(
        parseJson(R"({"m":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}", document));
    EXPECT_EQ(readEveryWay(document), kAllFallbacks);
}

TEST(JsonWriting, IsCompactOutsideStringsAndExactInside) {
    const std::string text = writeJsonObject([](JsonWriter& writer) {
        putJson(writer, "a: b", "x: \"y\": z\n");
        putJson(writer, "backslash", std::string("\\"));
        // A flag is written as the number 1, whereas putJson writes a bool as true or false.
        putJsonFlag(writer, "flag", true);
        // The scopes close the array and the object in their destructors, in reverse order, so
        // they must be named variables; a temporary would close its bracket at once.
        const JsonArrayScope list(writer, "list");
        writer.Int(1);
        const JsonObjectScope element(writer);
        putJson(writer, "n", -1);
        putJson(writer, "u", 4'000'000'000u);
        putJson(writer, "d", 1.4);
        putJson(writer, "b", false);
    });
    EXPECT_EQ(text, R"({"a: b":"x: \"y\": z\n","backslash":"\\","flag":1,)"
                    R"("list":[1,{"n":-1,"u":4000000000,"d":1.4,"b":false}]})");
}

TEST(JsonWriting, StrippingTheQuotesOfNamesCanBeUndone) {
    rapidjson::StringBuffer buffer;
    for (const char c : std::string_view("{\n\"a\": 1,\n\"b\": {\n\"c\": 2\n}\n}")) buffer.Put(c);
    EXPECT_EQ(zipJson(buffer, true), "{a:1,b:{c:2}}");
    EXPECT_EQ(unzipJson(zipJson(buffer, true)), R"({"a":1,"b":{"c":2}})");
}

}  // namespace
