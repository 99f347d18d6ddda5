/*
 * Writes picture files into the test's resource folder and checks how they are decoded, uploaded,
 * cut into frames and drawn. encode does the writing and also hands back the bytes, so a test can
 * load the file by name, or damage or shorten the bytes first. Missing resources are expected to
 * show up as test failures, which the tests catch with gtest's own macro. Halving and decoding are
 * checked on bitmaps directly, without the screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/core/Files.h"
#include "engine/render/Device.h"
#include "engine/scene/ColorBox.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "support/ui/UiTest.h"

using namespace engine;

namespace {

class PicturesTest : public UiTest {
protected:
    // Reads the file back by its bare name, so the resource folder must be where files looks it
    // up. A failed read gives an empty string.
    std::string encode(const Bitmap& bitmap, const std::string& name) {
        EXPECT_TRUE(bitmap.save(resources.path() + name));
        return files::read(name).value_or("");
    }
};

TEST_F(PicturesTest, ASheetGivesItsFramesInDesignUnits) {
    encode(Bitmap::filled(100, 50, kWhite), "sheet.png");
    // Frames are given in pixels as x, y, width and height. At scale 2 the 25 by 40 star measures
    // 12.5 by 20 units, and in a sheet of 100 by 50 its texture rectangle starts at 50 / 100 and
    // 10 / 50.
    files::write(resources.path() + "sheet.plist", R"(<plist><dict>
        <key>picture</key><string>sheet.png</string><key>scale</key><integer>2</integer>
        <key>frames</key><dict><key>star</key><array>
            <integer>50</integer><integer>10</integer><integer>25</integer><integer>40</integer>
        </array></dict></dict></plist>)");
    ASSERT_TRUE(director().pictures().loadSheet("sheet.plist"));

    Sprite* star = Sprite::create("star");
    EXPECT_EQ(star->size(), Size(12.5, 20));
    EXPECT_EQ(star->frame().uv(), Rect(0.5, 0.2, 0.25, 0.8));
    driver.show(star);
    EXPECT_EQ(driver.pixel({2, 2}), kWhite);
}

TEST_F(PicturesTest, WhatIsMissingFailsTheTestButNotTheGame) {
    // The macro passes if its statement causes exactly one non-fatal failure containing the given
    // text. tryTexture stands outside it, so it has to fail silently.
    EXPECT_NONFATAL_FAILURE(driver.show(Sprite::create("nothing")), "nothing");
    EXPECT_NONFATAL_FAILURE(driver.show(Sprite::fromFile("nothing.png")), "nothing.png");
    EXPECT_NONFATAL_FAILURE(director().pictures().loadSheet("nothing.plist"), "nothing.plist");
    EXPECT_FALSE(director().pictures().tryTexture("nothing.png"));
    EXPECT_EQ(driver.pixel({0, 0}), kBlack);
}

TEST_F(PicturesTest, APictureFromAFileGoesUpInPiecesBetweenFramesAndIsDrawnWholeAndShrunk) {
    // Taller than one piece: fine stripes above row 1100, blue below, each far from where the pieces meet.
    Bitmap stripes{2048, 1600};
    for (int y = 0; y < stripes.height; ++y) {
        for (int x = 0; x < stripes.width; ++x) {
            const Color c = y >= 1100 ? Color(0, 0, 255) : x % 4 == 0 ? kWhite : kBlack;
            stripes.pixels.insert(stripes.pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    encode(stripes, "big.png");
    Pictures& pictures = director().pictures();
    Texture* texture = pictures.texture("big.png");
    director().renderer().device().prepare();
    // Counts the calls that uploaded something. A call that did not adds 0, so the loop spins
    // until the whole picture is up.
    int pieces = 0;
    while (!texture->isUploaded()) pieces += pictures.uploadDecoded();
    EXPECT_GT(pieces, 1);
    EXPECT_FALSE(pictures.uploadDecoded());

    // Whole: row r of the picture lies at height 1768 - r.
    const Point middle = designSize().center();
    // The design area is 1136 high, so the centre is at 568; raised by 400 and with half of 1600
    // above it, the sprite's top edge is at 1768.
    Sprite* sprite = driver.scene().add(Sprite::fromFile("big.png"), middle + Point(0, 400));
    const Color firstPiece = driver.pixel({middle.x, 1768 - 900});
    // A stripe may be black or white at this point, but both have equal red and blue, unlike the
    // blue part.
    EXPECT_EQ(firstPiece.r, firstPiece.b);
    EXPECT_EQ(driver.pixel({middle.x, 1768 - 1400}), Color(0, 0, 255));

    sprite->setPosition(middle);
    // The picture is now 200 units high, so 40 above the centre is row 480, among the stripes
    // averaging 255 / 4, and 60 below is row 1280, in the blue.
    sprite->setScale(0.125f);
    EXPECT_NEAR(driver.pixel(middle + Point(0, 40)).r, 64, 4);
    EXPECT_EQ(driver.pixel(middle - Point(0, 60)), Color(0, 0, 255));
}

TEST_F(PicturesTest, APictureDamagedPastItsSizeIsTransparent) {
    std::string bytes = encode(Bitmap::filled(40, 40, kWhite), "a.png");
    // Overwrites 16 bytes in the middle. The header in front, which holds the size, stays whole,
    // so the sprite measures 40 by 40 but lets the blue behind it show.
    bytes.replace(bytes.size() / 2, 16, 16, '\x55');
    files::write(resources.path() + "damaged.png", bytes);
    driver.scene().add(ColorBox::create(designSize(), Color(0, 0, 255)), designSize().center());
    Sprite* sprite = driver.scene().add(Sprite::fromFile("damaged.png"), designSize().center());
    EXPECT_EQ(sprite->size(), Size(40, 40));
    EXPECT_EQ(driver.pixel(designSize().center()), Color(0, 0, 255));
}

TEST_F(PicturesTest, HalvingAveragesFourPixelsAndKeepsAtLeastOne) {
    // The height follows from the number of values, which must be a multiple of the width. Alpha
    // takes the grey value too, so all four channels are checked alike.
    const auto grey = [](std::initializer_list<std::uint8_t> values, int width) {
        Bitmap bitmap{width, static_cast<int>(values.size()) / width};
        for (const std::uint8_t v : values) bitmap.pixels.insert(bitmap.pixels.end(), {v, v, v, v});
        return bitmap;
    };
    struct Case {
        Bitmap bitmap;
        Size halved;
        int first;
    };
    // 0, 1, 2 and 3 average 1.5 and round up to 2. With an odd side the last column or row is
    // dropped: in the 3 by 2 case 4, 8, 40 and 80 give 33, and 100 has no part in it. A side of 1
    // stays 1.
    for (const auto& [bitmap, halved, first] : {
             Case{grey({0, 10, 20, 30}, 2), {1, 1}, 15},
             Case{grey({0, 1, 2, 3}, 2), {1, 1}, 2},
             Case{grey({4, 8, 100, 40, 80, 100}, 3), {1, 1}, 33},
             Case{grey({10, 30, 200}, 1), {1, 1}, 20},
             Case{grey({8, 16, 24, 32, 40, 48}, 6), {3, 1}, 12},
         }) {
        const Bitmap half = bitmap.halved();
        EXPECT_EQ(Size(half.width, half.height), halved) << bitmap.width << " x " << bitmap.height;
        EXPECT_EQ(half.pixel(0, 0), Color(first, first, first, first))
            << bitmap.width << " x " << bitmap.height;
    }
}

TEST_F(PicturesTest, TranslucentPixelsSurviveAFile) {
    const Bitmap original = Bitmap::filled(3, 2, {255, 0, 100, 51});
    // Decoding gives colours multiplied by alpha: 51 is a fifth of 255, so 255 becomes 51 and 100
    // becomes 20.
    EXPECT_EQ(Bitmap::decode(encode(original, "a.png")).pixel(2, 1), Color(51, 0, 20, 51));
}

TEST_F(PicturesTest, TruncatedAndOversizedFilesAreRefused) {
    for (const char* name : {"a.png", "a.jpg"}) {
        const std::string bytes = encode(Bitmap::filled(33, 20, kWhite), name);
        // Shows that the uncut file decodes, so the refusals below are due to the cuts.
        EXPECT_EQ(Bitmap::decode(bytes).width, 33) << name;
        for (const std::size_t length :
             {std::size_t{0}, std::size_t{9}, bytes.size() / 2, bytes.size() - 24}) {
            EXPECT_TRUE(Bitmap::decode(bytes.substr(0, length)).isEmpty()) << name << " cut at " << length;
        }
        EXPECT_TRUE(Bitmap::decode(encode(Bitmap::filled(Bitmap::kMaxSide + 1, 1, kWhite), name)).isEmpty());
    }
}

}  // namespace
