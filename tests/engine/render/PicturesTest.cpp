#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/core/Files.h"
#include "engine/scene/Sprite.h"
#include "support/ui/UiTest.h"

using namespace engine;

namespace {

class PicturesTest : public UiTest {
protected:
    std::string encode(const Bitmap& bitmap, const std::string& name) {
        EXPECT_TRUE(bitmap.save(resources.path() + name));
        return files::read(name).value_or("");
    }
};

TEST_F(PicturesTest, ASheetGivesItsFramesInDesignUnits) {
    encode(Bitmap::filled(100, 50, kWhite), "sheet.png");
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
    EXPECT_NONFATAL_FAILURE(driver.show(Sprite::create("nothing")), "nothing");
    EXPECT_NONFATAL_FAILURE(driver.show(Sprite::fromFile("nothing.png")), "nothing.png");
    EXPECT_NONFATAL_FAILURE(director().pictures().loadSheet("nothing.plist"), "nothing.plist");
    EXPECT_FALSE(director().pictures().tryTexture("nothing.png"));
    EXPECT_EQ(driver.pixel({0, 0}), kBlack);
}

TEST_F(PicturesTest, TranslucentPixelsSurviveAFile) {
    const Bitmap original = Bitmap::filled(3, 2, {255, 0, 100, 51});
    EXPECT_EQ(Bitmap::decode(encode(original, "a.png")).pixel(2, 1), Color(51, 0, 20, 51));
}

TEST_F(PicturesTest, TruncatedAndOversizedFilesAreRefused) {
    for (const char* name : {"a.png", "a.jpg"}) {
        const std::string bytes = encode(Bitmap::filled(33, 20, kWhite), name);
        EXPECT_EQ(Bitmap::decode(bytes).width, 33) << name;
        for (const std::size_t length :
             {std::size_t{0}, std::size_t{9}, bytes.size() / 2, bytes.size() - 24}) {
            EXPECT_TRUE(Bitmap::decode(bytes.substr(0, length)).isEmpty()) << name << " cut at " << length;
        }
        EXPECT_TRUE(Bitmap::decode(encode(Bitmap::filled(Bitmap::kMaxSide + 1, 1, kWhite), name)).isEmpty());
    }
}

}  // namespace
