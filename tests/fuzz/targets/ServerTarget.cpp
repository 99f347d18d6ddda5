// What the server is sent, without its sockets.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "_common/json/JsonRead.h"
#include "fuzz/targets/FuzzTarget.h"
#include "online/room/protocol/zumbraMPClient.h"
#include "online/room/protocol/zumbraMPPacket.h"
#include "server/api/GameApi.h"
#include "server/api/Store.h"
#include "server/rooms/RoomService.h"
#include "server/support/ClientFrames.h"

namespace fuzz {
namespace {

constexpr int kClientCount = 6;
/// Low enough for so few clients to reach.
constexpr server::RoomLimits kLimits{.users = 5, .usersPerRoom = 4, .bytesPerSecond = 8 * 1024};

/// Reads what the server sends with the game's own reader, which must accept all of it.
struct Client final : server::Link {
    void send(std::string frame) override {
        EXPECT_TRUE(open) << "sent after closing: " << frame;
        EXPECT_TRUE(isUtf8(frame)) << "a web socket would close on " << frame;
        EXPECT_TRUE(zumbraMPPacket(state).parse(frame.data(), frame.size()))
            << "the game would close on " << frame;
    }
    void close() override { open = false; }

    std::string id;
    bool open = true;
    zumbraMPClient state;
};

///     frame N TEXT   client N, connecting if need be, sends a frame     leave N          it disconnects
///     say N TEXT     it sends a game message                            wait N           seconds pass
///     post PATH BODY a request to the API
class Session {
public:
    Session() {
        _store.updatePlayer(kBystander, {.name = "bystander", .score = server::Score{12345, 1, 0, 0}});
    }

    void take(const Step& step) {
        const Step addressed(step.rest);
        if (step.word == "frame") {
            _rooms.receive(client(step).id, addressed.rest);
        } else if (step.word == "say") {
            _rooms.receive(client(step).id, test::gameFrame(addressed.rest));
        } else if (step.word == "leave") {
            Client& leaving = client(step);
            leaving.close();
            _rooms.disconnect(leaving.id);
        } else if (step.word == "wait") {
            _now += step.choice(60);
            _rooms.tick();
        } else if (step.word == "post") {
            post(addressed.word, addressed.rest);
        }
        for (const auto& [number, room] : _rooms.rooms()) check(room);
    }

private:
    /// No mutation spells this id, for a form would have to escape its ampersands.
    static constexpr const char* kBystander = "secret&of&a&bystander";

    Client& client(const Step& step) {
        std::optional<Client>& slot = _clients[step.choice(kClientCount)];
        if (!slot || !slot->open) {
            slot.emplace();
            slot->id = _rooms.connect(*slot);
        }
        return *slot;
    }

    void post(const std::string& path, const std::string& body) {
        const server::ApiReply reply = _api.post(path, body);
        if (reply.status == server::HttpStatus::NotFound) return;

        JsonDocument json;
        EXPECT_TRUE(isUtf8(reply.body) && parseJson(reply.body, json)) << reply.body;
        const auto result = static_cast<server::ApiResult>(getJsonInt32Value(json, "err_cd", -1));
        EXPECT_TRUE(result == server::ApiResult::Success || result == server::ApiResult::BadField)
            << reply.body;
        EXPECT_EQ(reply.body.find(kBystander), std::string::npos);
        EXPECT_EQ(_store.standing(kBystander).rating, 12345);
    }

    /// Each user's own picture of the room, made of the frames alone, is the server's.
    static void check(const server::Room& room) {
        EXPECT_TRUE(room.number == MP_LOBBY || !room.users.empty());
        EXPECT_LE(room.users.size(), kLimits.usersPerRoom);
        int players = 0;
        for (const server::User* user : room.users) {
            const Client& client = static_cast<const Client&>(*user->link);
            std::deque<std::string> ids;
            for (const server::User* each : room.users) ids.push_back(each == user ? "" : each->id);
            EXPECT_TRUE(client.open);
            EXPECT_EQ(user->room, room.number);
            EXPECT_EQ(client.state._structure.myRoomNo, room.number);
            EXPECT_EQ(client.state._structure.userList, ids);
            players += room.match && room.match->seatOf(user->id);
        }
        EXPECT_EQ(players, room.match ? 2 : 0);
    }

    double _now = 0;
    std::array<std::optional<Client>, kClientCount> _clients;
    server::RoomService _rooms{[this] { return _now; }, kLimits};
    server::Store _store{":memory:"};
    server::GameApi _api{_store, _rooms.rooms()};
};

class ServerTarget final : public Target {
    void run(std::string_view input) override {
        Session session;
        for (const Step& step : stepsOf(input)) session.take(step);
    }
};

}  // namespace

std::unique_ptr<Target> makeServerTarget() {
    return std::make_unique<ServerTarget>();
}

}  // namespace fuzz
