/*
 * Parses property list texts, compares them with values built by hand, and checks how a Value
 * converts to other kinds. Text that the parser refuses gives nullopt.
 */
#include <gtest/gtest.h>

#include "engine/core/PropertyList.h"

namespace engine {
namespace {

TEST(PropertyList, ReadsEveryKindOfValue) {
    const auto parsed = parsePropertyList(R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>name</key> <string>a &amp; b</string>
        <!-- a comment --> <key>list</key> <array> <integer>-3</integer> <real>1.5</real> <true/> </array>
        <key>inner</key> <dict> <key>off</key> <false/> <key>none</key> <array> </array> </dict>
        </dict></plist>)");
    const ValueMap expected = {{"name", "a & b"},
                               {"list", ValueList{-3, 1.5, true}},
                               {"inner", ValueMap{{"off", false}, {"none", ValueList()}}}};
    EXPECT_EQ(parsed, expected);
}

TEST(PropertyList, RefusesOtherTextAndSurvivesDeepNesting) {
    // Unclosed elements, a root other than a dict and a dict without plist around it are refused
    // like plain text.
    for (const char* text : {"", "plain", "<plist><dict>", "<plist><array/></plist>", "<dict/>"}) {
        EXPECT_EQ(parsePropertyList(text), std::nullopt) << text;
    }
    std::string opening, closing;
    // At this depth, code that recursed per level could exhaust the stack, both in parsing and in
    // destroying the result.
    for (int i = 0; i < 100'000; ++i) {
        opening += "<array>";
        closing += "</array>";
    }
    EXPECT_TRUE(parsePropertyList("<plist><dict><key>k</key>" + opening + closing + "</dict></plist>"));
}

TEST(Value, ConvertsBetweenPlainKindsAndIsEmptyOtherwise) {
    EXPECT_EQ(Value("2.75").asFloat(), 2.75f);
    EXPECT_EQ(Value(2.75).asInt(), 2);
    // Out of range for int, so it is clamped; a bare cast would be undefined.
    EXPECT_EQ(Value(1e300).asInt(), INT_MAX);
    EXPECT_EQ(Value(12).asString(), "12");
    EXPECT_TRUE(Value("true").asBool());
    EXPECT_FALSE(Value("false").asBool());
    EXPECT_TRUE(lookUp(Value(12).asMap(), "absent").asList().empty());
}

}  // namespace
}  // namespace engine
