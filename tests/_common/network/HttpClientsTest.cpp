#include <gmock/gmock.h>

#include <algorithm>
#include <future>
#include <set>

#include "_common/device/PlatformManager.h"
#include "_common/network/CacheFileName.h"
#include "_common/network/HttpProgressClient.h"
#include "_common/network/HttpsClientThread.h"
#include "_common/network/HttpsRequestClient.h"
#include "_common/network/PageFetch.h"
#include "_common/network/zumbraHttpClient.h"
#include "support/net/FailingDigest.h"
#include "support/net/NetworkTest.h"

namespace {

using engine::HttpMethod;
using testing::ElementsAre;
using testing::HasSubstr;

using HttpsRequestClientTest = NetworkTest;

TEST_F(HttpsRequestClientTest, OnlyAFinal200IsASuccess) {
    server.answer("/moved", {.status = 301, .headers = {"Location: /ok"}});
    server.answer("/ok", {.body = "fine"});
    server.answer("/lost", {.status = 301, .headers = {"Location: /gone"}});
    server.answer("/gone", {.status = 404, .body = "sorry"});
    server.answer("/made", {.status = 201});
    const struct {
        HttpMethod method;
        const char* path;
        long code;
        const char* body;
        const char* lastMethodSeen;
    } cases[] = {
        {HttpMethod::Get, "/moved", 200, "fine", "GET"}, {HttpMethod::Get, "/lost", 404, "sorry", "GET"},
        {HttpMethod::Post, "/made", 201, "", "POST"},    {HttpMethod::Delete, "/moved", 301, "", "delete"},
        {HttpMethod::Put, "/ok", -1, "", "delete"},
    };
    for (const auto& row : cases) {
        responses.clear();
        const auto response = HttpsRequestClient::getInstance()->sendSync(
            {.method = row.method, .url = server.url(row.path), .callback = record()});
        EXPECT_EQ(response.code, row.code);
        EXPECT_EQ(response.body, row.body);
        EXPECT_EQ(response.succeeded, row.code == 200);
        EXPECT_EQ(response.error.empty(), row.code == 200);
        EXPECT_EQ(server.requests().back().method, row.lastMethodSeen);
        EXPECT_EQ(responses.size(), 1u);
    }
}

TEST_F(HttpsRequestClientTest, TimesOutAndRefusesAnUntrustedServer) {
    auto* client = HttpsRequestClient::getInstance();
    const ScriptedServer impostor("DNS:other.example");
    EXPECT_THAT(client->sendSync({.url = server.url()}).error, HasSubstr("certificate"));
    EXPECT_THAT(client->sendSync({.url = impostor.url()}).error, HasSubstr("host name"));

    engine::setTrustedCaFile(server.caFile());
    server.answer("/", {.body = "x", .pauseAfter = 0});
    client->_readTimeout = std::chrono::milliseconds(100);
    EXPECT_THAT(client->sendSync({.url = server.url()}).error, testing::ContainsRegex("[Tt]imed? ?out"));
}

TEST_F(HttpsRequestClientTest, QueuedRequestsAnswerOnTheChosenThreadUntilTheClientGoes) {
    server.answer("/never", {.body = "x", .pauseAfter = 0});
    std::promise<long> onWorker;
    auto* client = HttpsRequestClient::getInstance();
    client->send(
        {.url = server.url(), .callback = [&](const auto& response) { onWorker.set_value(response.code); }},
        HttpsRequestClient::TCALLBACK_THREAD::WORKER);
    client->send({.url = server.url(), .callback = record()});
    client->send({.url = server.url("/never"), .callback = record()});

    EXPECT_EQ(onWorker.get_future().get(), 404);
    ASSERT_TRUE(waitForResponses(1));
    ASSERT_TRUE(waitForRequests(3));
    HttpsRequestClient::destroyInstance();
    runPosted();
    EXPECT_EQ(responses.size(), 1u);
}

using HttpsClientThreadTest = NetworkTest;

TEST_F(HttpsClientThreadTest, LivesUntilItHasDelivered) {
    server.answer("/", {.body = "text"});
    const engine::Ref text = HttpsStringClientThread::createAndSend(
        {.method = HttpMethod::Post, .url = server.url(), .body = "q=1", .callback = record()});
    const engine::WeakRef unheld = HttpsClientThread::createAndSend(
        {.method = HttpMethod::Delete, .url = server.url(), .callback = record()});
    engine::drainReleasePool();
    EXPECT_NE(unheld.get(), nullptr);

    ASSERT_TRUE(waitForResponses(2));
    EXPECT_EQ(unheld.get(), nullptr);
    EXPECT_EQ(text->getString(), "text");
    EXPECT_EQ(server.requests().size(), 1u) << "this family does not perform DELETE";
}

TEST_F(HttpsClientThreadTest, DownloadsAFilmWithProgressAndKeepsNoFailedOne) {
    server.answer("/film", {.body = "abcdefgh", .pauseAfter = 2});
    std::vector<float> progress{0};
    HttpsFileClientThread::createAndSend({.url = server.url("/film"), .callback = record()}, "film")
        ->_fnProgress = [&](float percent) {
        if (percent > 0) progress.push_back(percent);
    };
    HttpsFileClientThread::createAndSend({.url = server.url("/missing"), .callback = record()}, "missing");

    ASSERT_TRUE(waitUntil([&] {
        advance(0.1);
        return progress.back() == 25;
    }));
    server.resume();

    ASSERT_TRUE(waitForResponses(2));
    EXPECT_THAT(progress, ElementsAre(0, 25, 100));
    EXPECT_THAT(writable.list("document"), ElementsAre("film.mp4"));
    EXPECT_EQ(writable.read("document/film.mp4"), "abcdefgh");
}

using HttpProgressClientTest = NetworkTest;

TEST_F(HttpProgressClientTest, DownloadsIntoTwoFilesAtOnceWithRisingProgress) {
    const std::string big(400'000, 'a');
    server.answer("/moved", {.status = 302, .body = "see there", .headers = {"Location: /a"}});
    server.answer("/a", {.body = big, .pauseAfter = 100'000});
    server.answer("/b", {.body = "bbb"});
    std::vector<float> progress;
    auto* client = HttpProgressClient::getInstance();

    client->send({{.url = server.url("/moved"), .callback = record()},
                  [&](float percent) { progress.push_back(percent); },
                  writable.path("a")});
    ASSERT_TRUE(waitUntil([&] { return !progress.empty() && progress.back() == 25; }));
    client->sendImmediate({{.url = server.url("/b"), .callback = record()}, {}, writable.path("b")});
    ASSERT_TRUE(waitForResponses(1));
    server.resume();
    ASSERT_TRUE(waitForResponses(2));

    EXPECT_TRUE(responses[1].succeeded);
    EXPECT_EQ(responses[1].body, "");
    EXPECT_TRUE(writable.read("a") == big);
    EXPECT_EQ(writable.read("b"), "bbb");
    EXPECT_EQ(std::ranges::adjacent_find(progress, std::greater_equal()), progress.end());
    EXPECT_EQ(progress.back(), 100);
}

TEST_F(HttpProgressClientTest, EachFailureHasItsOwnReason) {
    server.answer("/", {.body = "x"});
    writable.write("folder/occupied", "");
    auto* client = HttpProgressClient::getInstance();
    client->send({{.method = HttpMethod::Unknown, .url = server.url(), .callback = record()}});
    client->send({{.url = server.url(), .callback = record()}, {}, writable.path("absent/file")});
    client->send({{.url = server.url(), .callback = record()}, {}, writable.path("folder")});
    client->send({{.url = "gopher://localhost/", .callback = record()}});

    ASSERT_TRUE(waitForResponses(4));
    const char* reasons[] = {"method", "absent/file", "Cannot write", "gopher"};
    for (std::size_t i = 0; i < responses.size(); ++i) {
        EXPECT_FALSE(responses[i].succeeded);
        EXPECT_THAT(responses[i].error, HasSubstr(reasons[i]));
    }
}

using zumbraHttpClientTest = NetworkTest;

TEST_F(zumbraHttpClientTest, PutsAndDeletesWithCookiesAndItsOwnAuthority) {
    engine::setTrustedCaFile("");
    server.answer("/item", {.status = 204, .headers = {"Set-Cookie: session=42"}});
    server.answer("/moved", {.status = 307, .headers = {"Location: /item"}});
    auto* client = zumbraHttpClient::getInstance();
    client->setSSLVerification(server.caFile());
    client->enableCookies(nullptr);

    client->sendAndWaitFinish(
        {.method = HttpMethod::Put, .url = server.url("/item"), .body = "new", .callback = record()});
    ASSERT_EQ(responses.size(), 1u);
    client->send({.method = HttpMethod::Delete, .url = server.url("/moved"), .callback = record()});
    ASSERT_TRUE(waitForResponses(2));

    EXPECT_TRUE(responses[0].succeeded && responses[1].succeeded);
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method + " " + requests[0].body, "PUT new");
    EXPECT_EQ(requests[2].method + " " + requests[2].target, "DELETE /item");
    EXPECT_EQ(requests[1].headers["cookie"], "session=42");
    EXPECT_THAT(writable.read("cookieFile.txt"), HasSubstr("session"));
}

using StoreIconTest = NetworkTest;

TEST_F(StoreIconTest, FindsTheFirstPictureAfterTheEntry) {
    server.useInAppSettings();
    PlatformManager::getInstance()->setPageFetcher(fetchPage);
    const std::pair<ScriptedServer::Reply, const char*> cases[] = {
        {{.body = R"(<img src="ad"><a class="dQrBL"><img src="b"><a data-docid="a&b"><img alt src="//h/i">)"},
         "https://h/i"},
        {{.body = R"(<a data-docid="other"><img src="no"><a class="dQrBL"><img src="unclosed)"}, "unclosed"},
        {{.body = R"(<img src="ad"><a data-docid="a&b">)"}, ""},
        {{.status = 500, .body = R"(<a class="dQrBL"><img src="x">)"}, ""},
    };
    for (const auto& [page, icon] : cases) {
        server.answer("/store/apps/details", page);
        EXPECT_EQ(PlatformManager::getInstance()->getAppIconUrl("a&b"), icon);
    }
    EXPECT_EQ(server.requests().back().target, "/store/apps/details?id=a%26b");
}

TEST(CacheFileNameTest, AlwaysNamesAFileInsideTheFolder) {
    EXPECT_EQ(getFlatCacheFileName("https://h/a.png"), "https___h_a.png");
    // The same name in every run, for files kept from an earlier one.
    EXPECT_EQ(getCacheFileName("https://h/a.png"),
              "544a61b4fa4bc29c12fcf1c21f9c77bebbd68e1c263c64db31646391c1a977ed");
    const std::string longKey(1000, 'x');
    const std::string keys[] = {
        "", ".", "..", "../up", "/etc/x", std::string("..\0x", 4), longKey + "1", longKey + "2"};
    for (const auto name : {&getCacheFileName, &getFlatCacheFileName}) {
        const TempFolder folder;
        for (const std::string& key : keys) folder.write(name(key), "x");
        EXPECT_EQ(folder.list().size(), std::size(keys));
    }
}

TEST(CacheFileNameTest, AFailedDigestGivesNoName) {
    const FailingDigest failing;
    EXPECT_EQ(getCacheFileName("https://h/a.png"), "");
}

TEST(CacheFileNameTest, EveryAddressHasAFileOfItsOwn) {
    // Made flat, these would all be one file.
    const std::string addresses[] = {"https://localhost/blue_x.png", "https://localhost/blue/x.png",
                                     "https://localhost/blue:x.png"};
    std::set<std::string> names;
    for (const std::string& address : addresses) names.insert(getCacheFileName(address));
    EXPECT_EQ(names.size(), std::size(addresses));
}

}  // namespace
