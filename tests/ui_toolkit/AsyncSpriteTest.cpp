/*
 * Puts an AsyncSprite through its downloads against a test server and judges it by the pixels on
 * screen, the outcomes its callback reports, the requests that arrived and the files in the cache
 * folder. The fixture shows one sprite with a grey placeholder. load() starts a download and
 * appends its outcome to results, so waitForResults() takes the running total, not the number of
 * new outcomes.
 */
#include <gmock/gmock.h>

#include "engine/scene/Sprite.h"
#include "support/net/NetworkTest.h"
#include "support/ui/EncodedPicture.h"
#include "support/ui/UiTest.h"
#include "ui_toolkit/image/AsyncSprite.h"

namespace {

using engine::Color;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color GREY{90, 90, 90};
constexpr Color RED{255, 0, 0};
constexpr Color BLUE{0, 0, 255};

class AsyncSpriteTest : public WithServer<UiTest> {
protected:
    AsyncSpriteTest() {
        server.answer("/red", {.body = encodedPicture(20, 10, RED)});
        // Held back until server.resume(), which leaves time to overtake the request.
        server.answer("/slow", {.body = encodedPicture(10, 10, BLUE), .pauseAfter = 0});
        const std::string placeholder = resources.write("placeholder.png", encodedPicture(100, 100, GREY));
        sprite = driver.show(AsyncSprite::create(placeholder, AsyncSprite::TIMAGE_SOURCE::FILE));
    }

    void load(const std::string& path) {
        sprite->loadUrlImageWithFileCache2(server.url(path),
                                           [this](AsyncSprite*, bool ok) { results.push_back(ok); });
    }

    [[nodiscard]] bool waitForResults(std::size_t count) {
        return driver.waitUntil([&] { return results.size() == count; });
    }

    /// The colour at a height of the sprite, once any fade is over.
    Color colorAt(float y) {
        driver.advance(0.25);
        return driver.pixel({50, y});
    }

    AsyncSprite* sprite = nullptr;
    std::vector<bool> results;
};

TEST_F(AsyncSpriteTest, FadesADownloadInAndThenServesItFromTheCaches) {
    load("/red");
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(sprite->getOverImage()->opacity(), 0);
    // Scaled to the width of 100, the 20 x 10 picture is 50 high and spans y = 25 to 75, so 70 is
    // red and 80 still shows the placeholder.
    EXPECT_EQ(colorAt(70), RED);
    EXPECT_EQ(colorAt(80), GREY) << "fitted by width and centred";

    load("/red");
    // No waiting here: a picture still in memory is shown within the call and without a fade.
    EXPECT_EQ(sprite->getOverImage()->opacity(), 255);
    // With the texture gone, only the file on disk can spare the server a second request.
    driver.director().pictures().removeTexture(server.url("/red"));
    load("/red");

    EXPECT_THAT(results, ElementsAre(true, true, true));
    EXPECT_EQ(colorAt(50), RED);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(AsyncSpriteTest, ABadAnswerShowsThePlaceholderAndIsFetchedAgain) {
    load("/red");
    ASSERT_TRUE(waitForResults(1));
    load("/later");
    ASSERT_TRUE(waitForResults(2));
    EXPECT_EQ(colorAt(50), GREY);

    server.answer("/later", {.body = "no picture"});
    load("/later");
    ASSERT_TRUE(waitForResults(3));
    EXPECT_EQ(colorAt(50), GREY);
    // The one file is that of /red; a bad body kept here would be found again by the next load.
    EXPECT_EQ(writable.list("cache").size(), 1u);

    server.answer("/later", {.body = encodedPicture(10, 30, BLUE)});
    load("/later");
    ASSERT_TRUE(waitForResults(4));
    // The 10 x 30 picture becomes 300 high, from -100 to 200, and is cut to the sprite's 0 to 100.
    EXPECT_EQ(colorAt(95), BLUE);
    EXPECT_NE(colorAt(105), BLUE) << "clipped";
    EXPECT_THAT(results, ElementsAre(true, false, true, true));
}

// File names made by turning slashes into underscores would be the same for both addresses.
TEST_F(AsyncSpriteTest, AddressesAlikeButForSlashesKeepPicturesOfTheirOwn) {
    server.answer("/blue_x.png", {.body = encodedPicture(10, 10, BLUE)});
    server.answer("/blue/x.png", {.body = encodedPicture(10, 10, RED)});
    load("/blue_x.png");
    ASSERT_TRUE(waitForResults(1));

    load("/blue/x.png");
    ASSERT_TRUE(waitForResults(2));

    EXPECT_EQ(colorAt(50), RED);
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(writable.list("cache").size(), 2u);
}

TEST_F(AsyncSpriteTest, LivesForItsDownloadButShowsNoAnswerThatWasOvertaken) {
    for (const bool isCleared : {false, true}) {
        results.clear();
        const std::size_t requestsBefore = server.requests().size();
        // On no stage and held only weakly here, the row can outlast the frame below only through
        // its download.
        const engine::WeakRef row = AsyncSprite::create();
        row->loadUrlImage(server.url("/slow"), "old",
                          [this](AsyncSprite*, bool ok) { results.push_back(ok); });
        ASSERT_TRUE(waitForRequests(requestsBefore + 1));
        isCleared ? row->clearOverImage() : row->loadUrlImage("ftp://nowhere/", "new");
        driver.frame();
        ASSERT_NE(row.get(), nullptr);

        server.resume();
        ASSERT_TRUE(driver.waitUntil([&] { return row.get() == nullptr; }));
        EXPECT_THAT(results, IsEmpty());
        EXPECT_EQ(driver.director().pictures().findTexture(isCleared ? "old" : "new"), nullptr);
        // The next round waits for /slow to reach the server again, which a cached copy would
        // prevent.
        HttpCacheClient::getInstance()->clearCacheData();
    }
}

}  // namespace
