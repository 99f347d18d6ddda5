#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>

#include "_common/network/CacheFileName.h"
#include "_common/network/cache/HttpCacheClient.h"
#include "engine/core/Files.h"
#include "support/net/FailingDigest.h"
#include "support/net/NetworkTest.h"
#include "support/ui/EncodedPicture.h"
#include "support/ui/UiTest.h"

namespace {

using CacheType = HttpCacheClient::CacheType;
using testing::ElementsAre;
using testing::IsEmpty;

class HttpCacheClientTest : public WithServer<UiTest> {
protected:
    HttpCacheClientTest() { server.answer("/p", {.body = picture}); }

    /// Sends a request and waits for its answer; true when that came from the cache.
    bool fetch(CacheType type, const std::string& path = "/p", const std::string& body = {},
               const std::string& fileName = {}) {
        responses.clear();
        const auto method = body.empty() ? engine::HttpMethod::Get : engine::HttpMethod::Post;
        HttpCacheClient::getInstance()->sendImmediate(
            {.method = method, .url = server.url(path), .body = body, .callback = record()}, type, fileName);
        const bool wasCached = !responses.empty();
        EXPECT_TRUE(waitForResponses(1));
        return wasCached;
    }

    template <class T>
    T* handedOver() const {
        return std::any_cast<engine::Ref<T>>(responses.at(0).request.userData);
    }

    const std::string picture = encodedPicture(4, 2);
};

TEST_F(HttpCacheClientTest, AnswersASecondRequestAtOnceUntilCleared) {
    for (const auto type : {CacheType::RAW_DATA, CacheType::IMAGE, CacheType::TEXTURE, CacheType::FILE}) {
        EXPECT_FALSE(fetch(type));
        EXPECT_TRUE(fetch(type));
        EXPECT_TRUE(responses[0].succeeded);
        EXPECT_EQ(responses[0].code, 200);
        if (type == CacheType::IMAGE) {
            EXPECT_EQ(handedOver<engine::Image>()->bitmap().width, 4);
        } else if (type == CacheType::TEXTURE) {
            EXPECT_EQ(handedOver<engine::Texture>(),
                      driver.director().pictures().findTexture(server.url("/p")));
        } else {
            EXPECT_EQ(responses[0].body, picture);
        }
        EXPECT_FALSE(fetch(type, "/p", "another=body"));
    }
    EXPECT_FALSE(fetch(CacheType::NONE));
    EXPECT_EQ(server.requests().size(), 9u);

    HttpCacheClient::getInstance()->clearCacheData();
    EXPECT_THAT(writable.list("cache"), IsEmpty());
    EXPECT_FALSE(fetch(CacheType::IMAGE));
}

TEST_F(HttpCacheClientTest, KeepsNoFailure) {
    server.answer("/gone", {.status = 404, .body = picture});
    server.answer("/text", {.body = "no picture"});
    const std::pair<CacheType, const char*> cases[] = {{CacheType::RAW_DATA, "/gone"},
                                                       {CacheType::FILE, "/gone"},
                                                       {CacheType::IMAGE, "/gone"},
                                                       {CacheType::IMAGE, "/text"},
                                                       {CacheType::TEXTURE, "/text"}};
    for (const auto& [type, path] : cases) {
        fetch(type, path);
        EXPECT_FALSE(fetch(type, path)) << path;
        EXPECT_FALSE(responses[0].succeeded) << path;
    }
}

TEST_F(HttpCacheClientTest, FetchesAgainWhenTheFileHasGone) {
    fetch(CacheType::FILE, "/p", "", "named");
    EXPECT_THAT(writable.list("cache"), ElementsAre("named"));
    std::filesystem::remove(writable.path("cache/named"));

    EXPECT_FALSE(fetch(CacheType::FILE));
    EXPECT_THAT(writable.list("cache"), ElementsAre(getCacheFileName(server.url("/p"))));
}

TEST_F(HttpCacheClientTest, AFileWhoseNameCannotBeMadeIsHandedOverButNotWritten) {
    const FailingDigest failing;
    std::atomic<int> writes = 0;
    engine::files::setWriteFault([&](engine::files::WriteStep step) {
        if (step == engine::files::WriteStep::Create) ++writes;
        return false;
    });
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(fetch(CacheType::FILE));
        EXPECT_TRUE(responses[0].succeeded);
        EXPECT_EQ(responses[0].body, picture);
    }
    engine::files::setWriteFault({});
    // Not even to the folder's own path, which no write could replace.
    EXPECT_EQ(writes, 0);
}

}  // namespace
