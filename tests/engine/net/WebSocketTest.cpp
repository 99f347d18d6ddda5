/*
 * Runs a WebSocket client against a scripted local server and checks the order, number and kind of
 * the reports it gives. The fixture is itself the delegate: callbacks append to events, and the
 * tests poll that list and the server's counters through waitUntil. A test opens a socket, makes
 * something happen, waits for the ends to settle and then compares the whole list, so a surplus
 * report fails it too. The address parser is tested apart, without a connection.
 */
#include <gmock/gmock.h>

#include "engine/net/WebSocket.h"
#include "engine/net/WebSocketAddress.h"
#include "support/net/NetworkTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WebSocketTest : public NetworkTest, public WebSocket::Delegate {
protected:
    void onOpen() override { events.push_back("open"); }
    void onMessage(const std::string& text) override {
        events.push_back(text);
        // The event is recorded first, and text is not read after the reset, since the socket that
        // is calling may own it.
        if (text == "destroy") socket.reset();
    }
    void onClose() override { events.push_back("close"); }
    void onError(const std::string& reason) override {
        events.push_back("error");
        error = reason;
    }

    // Succeeds if the first report is an open and the server then counts exactly one socket, so
    // sockets of earlier rounds must be gone as well. An error as the first report gives false at
    // once.
    [[nodiscard]] bool open(const std::string& url) {
        events.clear();
        socket = std::make_unique<WebSocket>(*this, url);
        return waitUntil([&] { return !events.empty(); }) && events[0] == "open" &&
               waitUntil([&] { return server.openSockets() == 1; });
    }

    // Reads socket, so it can't serve the tests that destroy it; they watch the server's count
    // instead.
    [[nodiscard]] bool waitForEnd() {
        return waitUntil(
            [&] { return socket->state() == WebSocket::State::Closed && server.openSockets() == 0; });
    }

    std::unique_ptr<WebSocket> socket;
    std::vector<std::string> events;
    std::string error;
};

TEST_F(WebSocketTest, CarriesABurstBothWaysInOrder) {
    ASSERT_TRUE(open("wss://localhost:" + std::to_string(server.port())));
    events.clear();
    std::vector<std::string> burst;
    for (int i = 0; i < 500; ++i) {
        // Item 7 is 100001 characters long, which would expose short messages overtaking a long
        // one.
        burst.push_back(std::to_string(i) + std::string(i == 7 ? 100'000 : 0, 'x'));
        socket->send(burst.back());
        server.sendFrame(burst.back());
    }

    ASSERT_TRUE(
        waitUntil([&] { return events.size() == burst.size() && server.frames().size() == burst.size(); }));
    EXPECT_EQ(events, burst);
    EXPECT_EQ(server.frames(), burst);
}

TEST_F(WebSocketTest, EveryKindOfEndIsReportedOnce) {
    const std::pair<std::function<void()>, const char*> endings[] = {
        {[&] { socket->close(); }, "close"},
        {[&] { server.closeSockets(); }, "close"},
        {[&] { server.dropConnections(); }, "error"},
        {[&] { server.sendFrame(std::string(2 << 20, 'x')); }, "error"},
    };
    for (const auto& [end, report] : endings) {
        ASSERT_TRUE(open(server.socketUrl()));
        end();
        ASSERT_TRUE(waitForEnd());
        // A second close and a run of the posted work give a surplus report its chance to appear
        // before the list is compared.
        socket->close();
        runPosted();
        EXPECT_THAT(events, ElementsAre("open", report));
    }
}

TEST_F(WebSocketTest, ClosingWhileConnectingNeverOpens) {
    socket = std::make_unique<WebSocket>(*this, server.socketUrl());
    socket->close();
    ASSERT_TRUE(waitForEnd());
    EXPECT_THAT(events, ElementsAre("close"));
}

TEST_F(WebSocketTest, WhatWasSentJustBeforeDestructionArrives) {
    ASSERT_TRUE(open(server.socketUrl()));
    socket->send("I give up");
    socket->send("bye");
    socket.reset();

    ASSERT_TRUE(waitUntil([&] { return server.openSockets() == 0; }));
    EXPECT_THAT(server.frames(), ElementsAre("I give up", "bye"));
}

TEST_F(WebSocketTest, MayBeDestroyedInsideItsOwnCallback) {
    ASSERT_TRUE(open(server.socketUrl()));
    server.sendFrame("destroy");
    server.sendFrame("too late");

    ASSERT_TRUE(waitUntil([&] { return server.openSockets() == 0; }));
    runPosted();
    EXPECT_THAT(events, ElementsAre("open", "destroy"));
}

TEST_F(WebSocketTest, RefusesWhatItCannotVerify) {
    const ScriptedServer impostor("DNS:other.example");
    const std::pair<std::string, const char*> cases[] = {
        {server.socketUrl(), "certificate"},
        {impostor.socketUrl(), "certificate"},
        {"wss://localhost:" + std::to_string(impostor.port()), "certificate"},
        {"ws://localhost/", "address"},
    };
    for (const auto& [url, reason] : cases) {
        EXPECT_FALSE(open(url)) << url;
        EXPECT_THAT(error, HasSubstr(reason)) << url;
    }
}

// A missing port becomes 443 and a missing path a slash, the brackets around an IPv6 host are
// dropped, and 65536 is one above the highest port. A line break is refused because it would end
// the request line of the handshake.
TEST(WebSocketAddressTest, SplitsHostPortAndPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"wss://example.org", "example.org 443 /"},
        {"wss://example.org:7375/a:b?c", "example.org 7375 /a:b?c"},
        {"wss://[::1]:7375/", "::1 7375 /"},
        {"wss://[::1]", "::1 443 /"},
        {"wss://:7375/", "refused"},
        {"wss://host:65536/", "refused"},
        {"wss://host/\r\nX: y", "refused"},
    };
    for (const auto& [url, expected] : cases) {
        const auto address = WebSocketAddress::parse(url);
        EXPECT_EQ(address ? address->host + " " + address->port + " " + address->path : "refused", expected);
    }
}

}  // namespace
}  // namespace engine
