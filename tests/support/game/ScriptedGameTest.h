#pragma once

#include "engine/net/HttpClient.h"
#include "support/game/PlayTest.h"
#include "support/net/ScriptedServer.h"

/// The game against a server that says what the test tells it to.
class ScriptedGameTest : public PlayTest {
protected:
    ScriptedGameTest() {
        server.useInAppSettings();
        AppSettings::get().caFile = server.caFile();
    }
    ~ScriptedGameTest() override { quit(); }

    void answer(const std::string& endpoint, const std::string& body, int status = 200) {
        server.answer("/vendri/api/" + endpoint + '/', {.status = status, .body = body});
    }

    /// Waits until every request made so far has been answered, and its callback has run.
    void awaitReplies() {
        bool answered = false;
        engine::HttpClient::main().send(
            {.url = server.url(), .callback = [&](const auto&) { answered = true; }});
        ASSERT_TRUE(waitUntil([&] { return answered; }));
        runPosted();
    }

    /// The bodies that an endpoint has received, once the replies are in.
    std::vector<std::string> bodiesOf(const std::string& endpoint) {
        awaitReplies();
        std::vector<std::string> bodies;
        for (const ScriptedServer::Request& request : server.requests()) {
            if (request.target.ends_with('/' + endpoint + '/')) bodies.push_back(request.body);
        }
        return bodies;
    }

    ScriptedServer server;
};
