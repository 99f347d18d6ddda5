#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <utility>

#include "server/rooms/RoomService.h"
#include "server/support/ClientFrames.h"

namespace test {

/// A room service on a driven clock, with clients that collect what they are sent.
class RoomFixture : public testing::Test {
protected:
    struct Client final : server::Link {
        void send(std::string frame) override { inbox.push_back(std::move(frame)); }
        void close() override { closed = true; }
        std::vector<std::string> take() { return std::exchange(inbox, {}); }

        std::string id;
        std::vector<std::string> inbox;
        bool closed = false;
    };

    /// Clients get the ids "u1", "u2", ... in the order they come.
    Client& connect() {
        Client& client = clients.emplace_back();
        client.id = service.connect(client);
        return client;
    }

    Client& join(const std::string& userData) {
        Client& client = connect();
        send(client, connectFrame(userData));
        return client;
    }

    void send(const Client& client, const std::string& frame) { service.receive(client.id, frame); }
    void say(const Client& client, const std::string& message) { send(client, gameFrame(message)); }

    void wait(double seconds) {
        now += seconds;
        service.tick();
    }

    void forgetFrames() {
        for (Client& client : clients) client.inbox.clear();
    }

    double now = 0;
    std::deque<Client> clients;
    server::RoomService service{[this] { return now; }, {.users = 12, .usersPerRoom = 4}};
};

}  // namespace test
