/*
 * Checks the layout and painting of labels, in system fonts and in a small bitmap font whose
 * measures are known exactly. System fonts differ between machines, so their tests compare
 * pictures or sizes with each other, or allow some tolerance. Most tests put one label in the
 * middle of the screen with show, then measure the painted pixels with areaOf, or take a whole
 * capture. Paint and draw call counters show that nothing is painted or batched more often than
 * needed.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Utf.h"
#include "engine/scene/Actions.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Label.h"
#include "engine/text/SystemTextBlock.h"
#include "support/ui/UiTest.h"

namespace engine {
namespace {

class LabelTest : public UiTest {
protected:
    static constexpr Point kMiddle{320, 568};

    // Clears the scene first, so captures hold this label alone. The pointer returned by an
    // earlier call should not be used after that.
    Label* show(std::string_view text, TextStyle style) {
        driver.scene().removeChildren();
        return driver.scene().add(Label::create(text, std::move(style)), kMiddle);
    }

    /// The box, counted from the top left of the screen, around the pixels of exactly that colour.
    Rect areaOf(Color color) {
        const Bitmap screen = driver.capture();
        // Starts from an inside-out box that the first match turns right; the + 1 below makes it
        // include the last column and row. If no pixel matches, the size comes out negative.
        Point low(screen.width, screen.height);
        Point high;
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                // Softened edge pixels have mixed colours and don't count, so a measured box can
                // be slightly smaller than the glyph.
                if (screen.pixel(x, y) != color) continue;
                low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
            }
        }
        return {low, Size(high.x - low.x, high.y - low.y)};
    }

    /// Two pixels to the unit; "A" and "B" are blocks of 10 x 10 units that advance by 12.
    std::shared_ptr<const BitmapFont> blockFont() {
        const std::string folder = files::writableFolder();
        EXPECT_TRUE(Bitmap::filled(32, 32, kWhite).save(folder + "my blocks.png"));
        // The numbers are in pixels and halved by scale=2: 24 becomes an advance of 12, 40 a line
        // height of 20, and the kerning of -4 draws B closer by 2. The space in the picture's name
        // tests the quoted form.
        files::write(
            folder + "blocks.fnt",
            "info size=20\ncommon lineHeight=40 scaleW=32 scale=2\npage id=0 file=\"my blocks.png\"\n"
            "char id=32 xadvance=12\n"
            "char id=65 x=4 y=4 width=20 height=20 xoffset=2 yoffset=4 xadvance=24 page=0\n"
            "char id=66 x=4 y=4 width=20 height=20 xoffset=2 yoffset=4 xadvance=24 page=0\n"
            "kerning first=65 second=66 amount=-4\n");
        return BitmapFont::load(folder + "blocks.fnt");
    }
};

TEST_F(LabelTest, WrapsAtItsWidthWithLinesOfOneHeightInEveryScript) {
    // The height of one line serves as the unit, so the test doesn't depend on the font's size.
    // The empty line between one and three counts as well.
    const float line = Label::create("x")->height();
    const std::pair<const char*, int> cases[] = {{"five stones in a row", 2}, {"пять в ряд", 1},
                                                 {"五つ並べると勝ちです", 2}, {"wwwwwwwwwwwwww", 2},
                                                 {"one\n\nthree", 3},         {"가나다 라마바사 아자차", 3}};
    for (const auto& [text, lines] : cases) {
        const Label* label = Label::create(text, {.box = {125, 0}});
        EXPECT_EQ(label->width(), 125);
        EXPECT_FLOAT_EQ(label->height(), line * static_cast<float>(lines)) << text;
    }
    EXPECT_EQ(Label::create("")->size(), Size());
}

TEST_F(LabelTest, AlignsWithinItsBox) {
    // The box is centred on 320, 568 and so covers x 120 to 520 and y 368 to 768. The letter
    // should lie near the corner that its alignment picks.
    show("H", {.fontSize = 60, .box = {400, 400}});
    EXPECT_LT(areaOf(kWhite).center().distanceTo({120, 368}), 50);
    show("H",
         {.fontSize = 60, .box = {400, 400}, .align = Align::Center, .verticalAlign = VerticalAlign::Center});
    EXPECT_LT(areaOf(kWhite).center().distanceTo(kMiddle), 2);
    show("H",
         {.fontSize = 60, .box = {400, 400}, .align = Align::Right, .verticalAlign = VerticalAlign::Bottom});
    EXPECT_LT(areaOf(kWhite).center().distanceTo({520, 768}), 50);
}

TEST_F(LabelTest, OutlineAndShadowKeepTheirOwnColours) {
    constexpr Color kRed{255, 0, 0};
    constexpr Color kGreen{0, 255, 0};
    constexpr Color kBlue{0, 0, 255};
    show("H", {.fontSize = 100, .outline = {kGreen, 8}, .shadow = {{90, -20}, kBlue}})->setColor(kRed);
    EXPECT_NEAR(areaOf(kGreen).width, areaOf(kRed).width + 8, 1);
    // The shadow is cast by the outlined letter, so it has the size of the outline's box. Its
    // offset of -20 points down in the scene, which is +20 when counted from the top.
    EXPECT_EQ(areaOf(kBlue), Rect(areaOf(kGreen).origin() + Point(90, 20), areaOf(kGreen).size()));
}

TEST_F(LabelTest, MalformedTextDrawsAReplacement) {
    // The byte 0xFF can't occur in UTF-8. The comparison with an empty label then shows that the
    // replacement is really drawn.
    EXPECT_EQ(show("\xff", {})->text(), "\uFFFD");
    const Bitmap malformed = driver.capture();
    show("", {});
    EXPECT_NE(malformed.pixels, driver.capture().pixels);
}

TEST_F(LabelTest, TheLanguagePicksTheFormOfSharedCharacters) {
    // Unicode gives these characters one code for both languages, so the language alone can make
    // the pictures differ.
    show("直骨", {.fontSize = 60, .language = "ja"});
    const Bitmap japanese = driver.capture();
    show("直骨", {.fontSize = 60, .language = "zh"});
    EXPECT_NE(japanese.pixels, driver.capture().pixels);
}

TEST_F(LabelTest, IsPaintedOnlyOnChangeAndEndsSharpAfterGrowing) {
    Label* label = show("HH", {.fontSize = 20});
    // The paint counter is shared by all labels, so the difference around the frames is what
    // counts.
    const auto paintsOver = [&](int frames) {
        const long before = SystemTextBlock::paintCount();
        for (int i = 0; i < frames; ++i) {
            driver.frame();
            driver.director().draw();
        }
        return SystemTextBlock::paintCount() - before;
    };
    EXPECT_EQ(paintsOver(3), 1);
    // Setting the same text again, moving and fading must reuse the painted picture.
    label->setText("HH");
    label->run(act::together({act::moveBy(0.1f, {30.3, 0}), act::fadeTo(0.1f, 100)}));
    EXPECT_EQ(paintsOver(8), 0);
    // areaOf looks for pure white, which a faded label would not contain.
    label->setOpacity(kOpaque);
    label->run(act::scaleTo(0.3f, 3));
    // 0.3 seconds take about 18 frames, so growing may repaint now and then but not in each of
    // them.
    EXPECT_LE(paintsOver(21), 5);

    const Rect grown = areaOf(kWhite);
    label->setScale(1);
    // 20 units scaled by 3 should end up as large as 60 units unscaled.
    label->setFontSize(60);
    EXPECT_NEAR(grown.width, areaOf(kWhite).width, 1);
    EXPECT_NEAR(grown.height, areaOf(kWhite).height, 1);
}

TEST_F(LabelTest, IsEquallySharpEverywhereInAWindowOfAnySize) {
    // Blurring keeps the sum of the ink but lowers the sum of its squares.
    const auto sharpnessAt = [&](Point position) {
        show("=E=", {.fontSize = 20})->setPosition(position);
        const Bitmap screen = driver.capture();
        double sum = 0;
        for (std::size_t at = 0; at < screen.pixels.size(); at += Bitmap::kBytesPerPixel) {
            // Alpha bytes are added too, but they are the same for captures of one window size, so
            // the ratio still shows a blurred label.
            sum += screen.pixels[at] * screen.pixels[at];
        }
        return sum;
    };
    for (const Size window : {Size(2000, 1000), Size(2000, 1563)}) {
        driver.director().view().setFrameSize(window);
        const double atTheBottom = sharpnessAt({100, 20});
        // Neither window is a whole multiple of the design area, so these positions fall between
        // pixels unless the label is aligned to them.
        for (const Point position : {Point(333.3, 500), Point(540, 810), Point(200, 1090)}) {
            EXPECT_NEAR(sharpnessAt(position) / atTheBottom, 1, 0.02)
                << window.height << " at " << position.y;
        }
    }
}

TEST_F(LabelTest, ATextTooWideForATextureIsStillDrawn) {
    show(std::string(400, 'H'), {.fontSize = 60});
    EXPECT_NE(driver.capture().pixels, Bitmap::filled(640, 1136, kBlack).pixels);
}

TEST_F(LabelTest, BitmapFontIsSetInDesignUnits) {
    Label* label = show("AB", {});
    label->setBitmapFont(blockFont());
    label->setAnchor(anchor::kTopLeft);
    // 12 + 12 less 2 of kerning gives 22. The ink starts 1 unit right of and 2 below the label's
    // corner at 320, 568, and B's block ends 20 units after A's begins.
    EXPECT_EQ(label->size(), Size(22, 20));
    EXPECT_EQ(areaOf(kWhite), Rect(321, 570, 20, 10));

    label->setLetterSpacing(-1);
    label->setFontSize(20);
    // The font's own size is 10 units, so 20 doubles 22 to 44; the spacing of -1 applies once,
    // between the two letters, and is not doubled.
    EXPECT_EQ(label->size(), Size(43, 40));
    label->setText("AB AA BBB");
    label->setLineWidth(50);
    // Four lines of 40: AB, AA, BB and B. AA takes 24 + 24 - 1 = 47 and fits, but BBB would take
    // 70 and is broken inside the word.
    EXPECT_EQ(label->size(), Size(50, 160));
}

TEST_F(LabelTest, CountsTheCharactersOfAnotherTextThatEndWithinAWidth) {
    // Kerning draws B towards A: the pen stands at 10, 22, 32 and 44 after the characters of ABAB.
    Label* blocks = show({}, {});
    blocks->setBitmapFont(blockFont());
    const std::pair<float, std::size_t> stops[] = {{0, 0}, {9.9f, 0}, {10, 1}, {21.9f, 1}, {32, 3}, {500, 4}};
    for (const auto& [width, count] : stops)
        EXPECT_EQ(blocks->charactersWithin("ABAB", width), count) << width;
    // The count ends at the line break, however much width is left.
    EXPECT_EQ(blocks->charactersWithin("AB\nAB", 500), 2);

    // In a system font the count agrees with the widths of the beginnings themselves.
    const Label* label = Label::create({}, {.fontSize = 30, .letterSpacing = 1});
    for (const char* text : {"Five stones in a row win", "Пять камней в ряд", "五つ並べると勝ちです",
                             "Tiếng Việt có dấu", "한국어 닉네임입니다"}) {
        // Counts are in code points, so the text is cut as UTF-32; cutting the UTF-8 bytes could
        // split a character.
        const std::u32string characters = toUtf32(text);
        for (const float width : {0.f, 41.f, 107.f, 230.f, 1000.f}) {
            const std::size_t count = label->charactersWithin(text, width);
            ASSERT_LE(count, characters.size());
            const auto widthOfFirst = [&](std::size_t n) {
                return label->widthOf(toUtf8(characters.substr(0, n)));
            };
            // The count has to be the longest beginning that fits: it stays within the width, and
            // one character more goes beyond it. Half a unit is allowed for rounding.
            EXPECT_LE(widthOfFirst(count), width + 0.5f) << text << " within " << width;
            if (count < characters.size()) {
                EXPECT_GT(widthOfFirst(count + 1), width - 0.5f) << text << " within " << width;
            }
        }
    }
    EXPECT_EQ(label->charactersWithin("ab\ncd", 1000), 2);
}

TEST_F(LabelTest, BitmapLabelsOfOneFontShareADrawCall) {
    const auto font = blockFont();
    for (int i = 0; i < 20; ++i) {
        // Shadows and letters draw on the same page of the font, so nothing has to change between
        // the 20 labels and they fit into one call.
        driver.scene().add(Label::create("AB", {.shadow = {{2, -2}}}), kMiddle)->setBitmapFont(font);
    }
    const long before = driver.director().renderer().drawCalls();
    driver.director().draw();
    EXPECT_EQ(driver.director().renderer().drawCalls() - before, 1);
}

}  // namespace
}  // namespace engine
