#pragma once

#include <vector>

#include "engine/net/HttpClient.h"
#include "support/DeviceTest.h"
#include "support/net/ScriptedServer.h"

/// Adds a trusted server to a DeviceTest or a fixture derived from it.
template <class Fixture>
class WithServer : public Fixture {
protected:
    ~WithServer() override { engine::HttpClient::main().cancelAll(); }

    /// A callback that appends its response to `responses`.
    engine::HttpCallback record() {
        return [this](const engine::HttpResponse& response) { responses.push_back(response); };
    }

    [[nodiscard]] bool waitForResponses(std::size_t count) const {
        return Fixture::waitUntil([&] { return responses.size() >= count; });
    }

    [[nodiscard]] bool waitForRequests(std::size_t count) const {
        return Fixture::waitUntil([&] { return server.requests().size() >= count; });
    }

    ScriptedServer server;
    std::vector<engine::HttpResponse> responses;
};

using NetworkTest = WithServer<DeviceTest>;
