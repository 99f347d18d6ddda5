/*
 * Runs HTTP transfers against a scripted server that records the requests it gets, and checks both
 * the response and what reached the server. performTransfer blocks and returns its response, while
 * HttpClient takes a callback that runs on the test's own thread as the test waits. An answer with
 * pauseAfter stalls after that much of its body until resume or dropConnections, which lets a test
 * act at a known point of a transfer.
 */
#include <gmock/gmock.h>

#include <future>
#include <stop_token>
#include <thread>

#include "engine/core/Clock.h"
#include "support/net/NetworkTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using HttpTest = NetworkTest;

TEST_F(HttpTest, SendsTheExactBodyAndHeaders) {
    server.answer("/form", {.status = 201, .body = "made"});
    // The length keeps the zero byte; without it the text would end after a=1.
    const std::string body("a=1\0&b=2", 8);

    const auto response = performTransfer({.method = HttpMethod::Post,
                                           .url = server.url("/form"),
                                           .body = body,
                                           .headers = {"X-A: 1", "X-B: 2"}});

    EXPECT_TRUE(response.succeeded) << response.error;
    EXPECT_EQ(response.code, 201);
    EXPECT_EQ(response.body, "made");
    auto request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, body);
    // The request named no content type, so this is the default for a posted body.
    EXPECT_EQ(request.headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(request.headers["x-a"] + request.headers["x-b"], "12");
}

TEST_F(HttpTest, FollowsRedirectsButNotForEver) {
    server.answer("/old", {.status = 302, .body = "moved", .headers = {"Location: /new"}});
    server.answer("/new", {.body = "here"});
    server.answer("/loop", {.status = 302, .headers = {"Location: /loop"}});
    server.answer("/nowhere", {.status = 302, .body = "no location"});

    EXPECT_EQ(performTransfer({.url = server.url("/old")}).body, "here");
    EXPECT_THAT(performTransfer({.url = server.url("/loop")}).error, HasSubstr("redirects"));
    // Without a Location there is nowhere to go, so the redirect itself is the final answer.
    EXPECT_EQ(performTransfer({.url = server.url("/nowhere")}).body, "no location");

    // A chain from /hop0 through /hop11 to an answer: ten redirects are followed, the eleventh is not.
    constexpr int kHops = 11;
    const auto hop = [](int number) { return "/hop" + std::to_string(number); };
    for (int i = 0; i < kHops; ++i)
        server.answer(hop(i), {.status = 301, .headers = {"Location: " + hop(i + 1)}});
    server.answer(hop(kHops), {.body = "end"});
    EXPECT_EQ(performTransfer({.url = server.url(hop(1))}).body, "end");
    EXPECT_THAT(performTransfer({.url = server.url(hop(0))}).error, HasSubstr("redirects"));
    EXPECT_FALSE(performTransfer({.url = server.url("/old")}, {.followRedirects = false}).succeeded);
}

TEST_F(HttpTest, RedirectsShareTheTimeOutOfTheWholeRequest) {
    // Each redirect is held back until the test has let time pass on the driven clock.
    server.answer("/first",
                  {.status = 302, .body = "moved", .headers = {"Location: /second"}, .pauseAfter = 0});
    server.answer("/second",
                  {.status = 302, .body = "moved", .headers = {"Location: /end"}, .pauseAfter = 0});
    server.answer("/end", {.body = "end"});
    struct Case {
        // How far the driven clock moves while /first is held back.
        std::chrono::milliseconds passed;
        // The targets the server must have seen, in order, by the time the transfer gives up.
        std::vector<std::string> expected;
    };
    // Time passes while the first redirect is held back.
    const Case cases[] = {
        {1h, {"/first"}},
        // The second hop has what is left, and stalls past it.
        {1h - 50ms, {"/first", "/second"}},
    };

    for (const auto& [passed, expected] : cases) {
        // The record also holds the requests of earlier cases, so this one's start here.
        const std::size_t before = server.requests().size();
        std::stop_source cancel;
        // Needs a thread of its own, because the call blocks while this thread moves the clock and
        // resumes the server.
        auto answer = std::async(std::launch::async, [&] {
            return performTransfer({.url = server.url("/first")}, {.totalTimeout = 1h}, cancel.get_token());
        });
        // The clock may move only once /first is being held; earlier, the time might pass before
        // the transfer has started. With 1h - 50ms gone, 50 ms remain for /second, which pauses in
        // its turn.
        ASSERT_TRUE(waitForRequests(before + 1));
        Clock::advance(std::chrono::duration<double>(passed).count());
        server.resume();

        // This wait is in real time. The stop comes before the assertion because the future's
        // destructor waits for the thread: leaving the test with a transfer still running would
        // hang it.
        const bool ended = answer.wait_for(10s) == std::future_status::ready;
        cancel.request_stop();
        ASSERT_TRUE(ended) << passed.count() << " ms passed";
        EXPECT_THAT(answer.get().error, testing::ContainsRegex("[Tt]imed? ?out"));
        std::vector<std::string> fetched;
        for (const auto& request : server.requests()) fetched.push_back(request.target);
        EXPECT_THAT(std::vector(fetched.begin() + static_cast<std::ptrdiff_t>(before), fetched.end()),
                    testing::ElementsAreArray(expected));
    }
}

TEST_F(HttpTest, FetchesOnlyAddressesThatTheRequestAllows) {
    server.answer("/in", {.status = 302, .body = "moved", .headers = {"Location: /also-in"}});
    server.answer("/also-in", {.status = 307, .headers = {"Location: " + server.url("/out")}});
    server.answer("/out", {.body = "secret"});
    std::vector<std::string> asked;
    // Asked about every hop before it is fetched, with the full address even where Location gave
    // just a path.
    const TransferOptions inside{.allowsAddress = [&](std::string_view url) {
        asked.emplace_back(url);
        return !url.ends_with("/out");
    }};

    const auto redirected = performTransfer({.url = server.url("/in")}, inside);
    EXPECT_FALSE(redirected.succeeded);
    EXPECT_EQ(redirected.body, "");
    EXPECT_FALSE(performTransfer({.url = server.url("/out")}, inside).succeeded);

    // /out appears twice, once as a redirect and once requested directly. Being refused both
    // times, it is missing from what the server saw.
    EXPECT_THAT(asked, ElementsAre(server.url("/in"), server.url("/also-in"), server.url("/out"),
                                   server.url("/out")));
    std::vector<std::string> fetched;
    for (const ScriptedServer::Request& request : server.requests()) fetched.push_back(request.target);
    EXPECT_THAT(fetched, ElementsAre("/in", "/also-in"));
}

TEST_F(HttpTest, FetchesNothingButHttp) {
    // The file really exists, so a transfer that did read it would show up by its body.
    const std::string file = "file://" + writable.write("secret", "hidden");
    server.answer("/", {.body = "root"});
    server.answer("/file", {.status = 302, .headers = {"Location: " + file}});
    server.answer("/ftp", {.status = 302, .headers = {"Location: ftp://127.0.0.1:1/"}});

    for (const std::string& url : {file, server.url("/file"), server.url("/ftp")}) {
        const auto response = performTransfer({.url = url});
        EXPECT_THAT(response.error, HasSubstr("not supported")) << url;
        EXPECT_EQ(response.body, "") << url;
    }
    // Cut at the zero byte, this would be the address of the root page, which has an answer; it
    // has to fail instead.
    EXPECT_FALSE(performTransfer({.url = server.url() + '\0' + "more"}).succeeded);
}

TEST_F(HttpTest, RefusesAnUnknownCertificateAndAWrongHostName) {
    const ScriptedServer impostor("DNS:other.example");

    // as_const gives both pointers the same type, which the braced list needs.
    for (const ScriptedServer* refused : {&std::as_const(server), &impostor}) {
        const auto response = performTransfer({.url = refused->url()});
        EXPECT_THAT(response.error, HasSubstr("certificate"));
        // The refusal must come before any HTTP is exchanged: no status code here, and no request
        // on the server's side.
        EXPECT_EQ(response.code, HttpResponse::kNoCode);
        EXPECT_THAT(refused->requests(), IsEmpty());
    }
}

TEST_F(HttpTest, GivesUpOnAStalledOrOversizedAnswer) {
    server.answer("/stalled", {.body = "abcdef", .pauseAfter = 3});
    // One byte over the first limit below and exactly at the second, so a body as large as the
    // limit still passes.
    server.answer("/big", {.body = std::string(1001, 'x')});

    EXPECT_THAT(performTransfer({.url = server.url("/stalled")}, {.totalTimeout = 100ms}).error,
                testing::ContainsRegex("[Tt]imed? ?out"));
    EXPECT_THAT(performTransfer({.url = server.url("/big")}, {.maxBodySize = 1000}).error,
                HasSubstr("too large"));
    EXPECT_TRUE(performTransfer({.url = server.url("/big")}, {.maxBodySize = 1001}).succeeded);
}

TEST_F(HttpTest, ACutDownloadFailsAndLeavesTheOldFile) {
    const TempFolder folder;
    server.answer("/", {.body = "abcdef", .pauseAfter = 3});
    HttpClient::main().send({.url = server.url(), .callback = record()},
                            {.saveFile = folder.write("file", "old")});
    // Makes sure that the drop cuts a transfer under way and not one yet to connect.
    ASSERT_TRUE(waitForRequests(1));

    server.dropConnections();

    ASSERT_TRUE(waitForResponses(1));
    EXPECT_FALSE(responses[0].succeeded);
    // No partial download may stay beside the old file.
    EXPECT_THAT(folder.list(), ElementsAre("file"));
    EXPECT_EQ(folder.read("file"), "old");
}

TEST_F(HttpTest, QueuedRepliesKeepTheirOrderWhileImmediateOnesOvertake) {
    server.answer("/slow", {.body = "slow", .pauseAfter = 0});
    std::vector<std::string> order;
    const auto note = [&, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        order.push_back(response.request.tag);
    };

    HttpClient::main().send({.url = server.url("/slow"), .tag = "first", .callback = note});
    HttpClient::main().send({.url = server.url(), .tag = "second", .callback = note});
    HttpClient::main().sendImmediate({.url = server.url(), .tag = "immediate", .callback = note});
    // The two requests are /slow and the immediate one. The second queued request is not sent
    // while the first is unanswered.
    ASSERT_TRUE(waitUntil([&] { return order.size() == 1 && server.requests().size() == 2; }));
    server.resume();

    ASSERT_TRUE(waitUntil([&] { return order.size() == 3; }));
    EXPECT_THAT(order, ElementsAre("immediate", "first", "second"));
}

TEST_F(HttpTest, CancellingAbandonsTransfersInFlightAndTheClientGoesOn) {
    server.answer("/never", {.body = "x", .pauseAfter = 0});
    // Long enough that no time-out ends these transfers during the test; cancelAll has to.
    const TransferOptions forEver{.totalTimeout = 24h};
    HttpClient client;
    for (int i = 0; i < 2; ++i) {
        client.send({.url = server.url("/never"), .callback = record()}, forEver);
        client.sendImmediate({.url = server.url("/never"), .callback = record()}, forEver);
    }
    // Three of the four: both immediate ones and the head of the queue, behind which the other
    // queued one waits.
    ASSERT_TRUE(waitForRequests(3));

    client.cancelAll();
    // Goes through the same queue, so it would never be sent if a cancelled transfer still blocked
    // it.
    client.send({.url = server.url("/missing"), .callback = record()});

    ASSERT_TRUE(waitForResponses(1));
    // The sole response is the new one; none of the four cancelled requests has called back.
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].code, 404);
    // A complete answer with an error status still counts as a failure.
    EXPECT_FALSE(responses[0].succeeded);
}

}  // namespace
}  // namespace engine
