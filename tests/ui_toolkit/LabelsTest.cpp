/*
 * Checks how labels are made from the different kinds of font, how a localized format is filled
 * in, and how a text too long for its box is shortened or scrolled. Shortening is compared with a
 * slow but simple reference, then held to a limit on the characters laid out.
 */
#include "ToolkitTest.h"
#include "engine/core/Files.h"
#include "engine/core/Utf.h"
#include "engine/text/Paragraph.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/label/TextLayout.h"

namespace {

using LabelsTest = ToolkitTest;

TEST_F(LabelsTest, FactoriesAnswerNullForAFontThatCannotBeLoaded) {
    EXPECT_EQ(LabelEx::createWithBMFont("fonts/none.fnt", "1"), nullptr);
    // This file exists, as the fixture loads it for its texts, but it is no font; being readable
    // is not enough.
    EXPECT_EQ(LabelEx::createWithBMFont("csv/Common.csv", "1"), nullptr);
    EXPECT_EQ(LabelEx::createWithTTF("1", "fonts/none.ttf", 20), nullptr);
    EXPECT_EQ(LabelEx::createWithTTF("1", kPlainDigits, 20), nullptr);
    EXPECT_EQ(LabelEx::createWithCharMap("none.plist"), nullptr);
}

TEST_F(LabelsTest, AFontFileIsUsed) {
    LabelEx* label =
        LabelEx::createWithTTF("iii", "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf", 20);
    ASSERT_NE(label, nullptr);
    // In a font of fixed width three narrow letters are as wide as three broad ones. A
    // proportional font used in its place would fail here.
    EXPECT_FLOAT_EQ(label->width(), label->widthOf("WWW"));
}

TEST_F(LabelsTest, ACharacterMapIsFoundBesideItsPropertyList) {
    const std::string folder = engine::files::writableFolder();
    ASSERT_TRUE(engine::Bitmap::filled(40, 16, engine::kWhite).save(folder + "digits.png"));
    // The list names its picture without a folder. The 40 x 16 picture holds 5 x 2 cells of 8 x 8,
    // and character 48 is '0', so the cells stand for '0' to '9'.
    ASSERT_TRUE(engine::files::write(folder + "digits.plist", R"(<plist><dict>
        <key>image</key><string>digits.png</string><key>startCharacter</key><integer>48</integer>
        <key>itemWidth</key><integer>8</integer><key>itemHeight</key><integer>8</integer></dict></plist>)"));
    LabelEx* label = LabelEx::createWithCharMap(folder + "digits.plist");
    ASSERT_NE(label, nullptr);
    label->setText("09x");
    // Two digits of 8 make 16; the 'x' lies outside the map and adds no width.
    EXPECT_EQ(label->size(), engine::Size(16, 8));
}

TEST_F(LabelsTest, ALocalizedFormatIsFilledIn) {
    const std::string format = localized("%d Winning Streak");
    // The expected text is built from the loaded format, so the wording in the table may change.
    EXPECT_EQ(localized("%d Winning Streak", 12), StrUtil::ReplaceString(format, "%d", "12"));
}

TEST_F(LabelsTest, TextLayoutEndsInAnEllipsisOrRunsToAndFro) {
    const std::string text = "Пять камней в ряд выигрывают";
    // The byte 0xFF cannot occur in UTF-8, and the label keeps only what stands before it. The
    // blank after it also ends the escape, which would otherwise swallow the 'c' as a hex digit.
    TextLayout* box = screen->add(TextLayout::create(text + "\xff cut", kSystemFont, 20));
    box->setSize({120, 30});
    const LabelEx* label = driver.find<LabelEx>(box);
    EXPECT_EQ(label->text(), text);

    box->enableEndEllipsize(true);
    EXPECT_THAT(label->text(), testing::MatchesRegex("Пять .*\\.\\.\\."));
    EXPECT_LE(label->width(), 120);

    box->runMarquee(TextLayout::MARQUEE_TYPE::BACK_AND_FORTH, 10);
    // The width is read after the marquee has brought the whole text back; the shortened one would
    // have no overhang. A label 270 wide overhangs by 150, which makes 1.5 + 0.5 = 2 seconds, and
    // its right end then meets that of the box.
    advance(1.5 + (label->width() - 120) / 300);
    EXPECT_EQ(label->text(), text);
    EXPECT_NEAR(label->bounds().right(), 120, 0.1);
    box->stopMarquee();
    EXPECT_EQ(label->position(), engine::Point());
}

TEST_F(LabelsTest, ATextCutShortKeepsTheLongestBeginningThatFitsWithItsEllipsis) {
    // Drops one code point at a time, so no multi-byte character is split. If nothing fits, as at
    // width 0, the dots alone remain. They are added in any case, so the texts below must be too
    // long for the largest width.
    const auto longestFitting = [](const LabelEx& label, const std::string& text, float width) {
        std::u32string kept = engine::toUtf32(text);
        while (!kept.empty() && label.widthOf(engine::toUtf8(kept) + "...") > width) kept.pop_back();
        return engine::toUtf8(kept) + "...";
    };
    for (const char* text :
         {"Wilhelmina Wonderwood of the Seven Hills", "Вильгельмина из Семи Холмов навсегда",
          "五つ並べると勝ちです五つ並べると勝ちです", "Tiếng Việt có dấu thật là dài quá",
          "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz", "محمد بن موسى الخوارزمي الفلكي",
          "🀄🀄 Mahjong 🀄🀄 master of tiles"}) {
        for (const int width : {0, 15, 120, 333}) {
            LabelEx* label = makeLabel(text, {.size = 30, .outline = 1});
            TextLayout::shortenLabelTTFString(label, width);
            EXPECT_EQ(label->text(), longestFitting(*label, text, static_cast<float>(width))) << width;
        }
    }

    // A text is laid out whole a few times, not once for each of its characters.
    const std::string longName(15000, 'w');
    LabelEx* label = makeLabel(longName, {.size = 36});
    // The counter is shared and keeps rising, so only the difference counts, without the layout
    // done in making the label.
    const long before = engine::Paragraph::laidOutCharacters();
    TextLayout::shortenLabelTTFString(label, 250);
    EXPECT_THAT(label->text(), testing::MatchesRegex("w+\\.\\.\\."));
    // The limit is 45,000 characters. Dropping one letter at a time and measuring again would lay
    // out over 100 million.
    EXPECT_LT(engine::Paragraph::laidOutCharacters() - before, 3 * 15000);
}

}  // namespace
