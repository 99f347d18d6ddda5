/*
 * Converts text between UTF-8, UTF-16 and UTF-32, and expects U+FFFD for malformed parts.
 */
#include <gtest/gtest.h>

#include "engine/core/Utf.h"

namespace engine {
namespace {

TEST(Utf, ConvertsCharactersOfEveryLength) {
    EXPECT_EQ(toUtf16("aé오😀"), u"aé오😀");
    EXPECT_EQ(toUtf32("aé오😀"), U"aé오😀");
    EXPECT_EQ(toUtf8(u"aé오😀"), "aé오😀");
    EXPECT_EQ(toUtf8(U"aé오😀"), "aé오😀");
}

TEST(Utf, ReplacesWhatIsMalformedAndCarriesOn) {
    // Stray, invalid, cut short, overlong, surrogate and beyond U+10FFFF: one replacement per
    // sequence, and the x survives.
    for (const char* bad : {"\x80", "\xFF", "\xEC\x98", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(toUtf32(std::string(bad) + "x"), U"\uFFFDx");
    }
    EXPECT_EQ(toUtf8(std::u16string{0xD83D, u'x', 0xDE00}), "\uFFFDx\uFFFD");
}

}  // namespace
}  // namespace engine
