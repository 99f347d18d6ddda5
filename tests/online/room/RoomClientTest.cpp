/*
 * Runs customMpSvr against a local server and checks both directions: the frames the client sends,
 * and the order in which its owner hears of incoming ones. The fixture is owner and match object
 * at once; its callbacks and overrides write short texts into one shared list. A test plays
 * frames, compares that list, and calls connect() again when it needs a new connection.
 */
#include <gmock/gmock.h>

#include "online/room/customMpSvr.h"
#include "support/net/NetworkTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Text = const std::string&;

constexpr const char* ENTER_WITH_OPPONENT = R"({"a":12,"d":3,"e":"","n":[{"op":"1200"}]})";
// Takes op from room 3 to -1, which is reported differently from a move to room 0.
constexpr const char* OPPONENT_GONE = R"({"a":11,"i":"op","j":3,"k":-1})";

class RoomClientTest : public NetworkTest, public customMpSvrMatch {
protected:
    void SetUp() override { connect(); }

    void connect() {
        heard.clear();
        client = customMpSvr::create(server.socketUrl());
        client->_pMatch = this;
        client->_fnMatching = [this] { note("matched"); };
        client->_fnConnClosed = [this] { note("closed"); };
        client->_fnRcvErrorCode = [this](int kind) { note("error " + std::to_string(kind)); };
        client->_fnRcvMsg = [this](Text user, Text message) { note(user + ": " + message); };
        // The server keeps the frames of earlier connections, so the wait is for one more than
        // before; on a reconnect, a wait for any frame at all would be met at once.
        const std::size_t framesBefore = server.frames().size();
        ASSERT_TRUE(client->connect("11000"));
        EXPECT_FALSE(client->getSvrStatus()) << "not open yet";
        ASSERT_TRUE(waitUntil([&] { return server.frames().size() > framesBefore; }));
    }

    void note(Text event) {
        heard.push_back(event);
        // The event is recorded before the client is destroyed inside its own hook, so it must be
        // the last one heard.
        if (event == leaveOn) client.reset();
    }

    /// What the game hears of these frames, until all are read or the connection has ended.
    std::vector<std::string> play(const std::vector<std::string>& frames) {
        for (Text frame : frames) server.sendFrame(frame);
        // Frames are read in order, so this marker arrives after the others have been handled. If
        // the connection ends first, it never arrives; the wait then needs the client gone or
        // "closed" heard, and the server without open sockets.
        server.sendFrame(R"({"a":5,"i":"test","b":"","p":"done"})");
        const auto hasHeard = [&](const char* event) { return std::ranges::count(heard, event) > 0; };
        EXPECT_TRUE(waitUntil([&] {
            return hasHeard("test: done") || ((!client || hasHeard("closed")) && server.openSockets() == 0);
        }));
        runPosted();
        std::erase(heard, "test: done");
        return std::exchange(heard, {});
    }

    bool isOpponent(Text userId) const override { return userId == "op"; }
    void opponentLeft() override { note("opponent left"); }
    bool isWatchedPlayer(Text userId) const override { return userId == watchedPlayer; }
    void watchedPlayerLeft() override { note("player left"); }
    void spectatorsChanged(int count) override { note(std::to_string(count) + " watching"); }

    customMpSvr::Handle client;
    std::vector<std::string> heard;
    std::string watchedPlayer = "nobody";
    std::string leaveOn;
};

TEST_F(RoomClientTest, SendsOnlyWhatItsPlaceAllows) {
    EXPECT_FALSE(client->connect("again"));
    EXPECT_FALSE(client->sendRoomMsg("", "", "", "", ""));
    EXPECT_TRUE(client->changeRoom(0, ""));

    play({R"({"a":12,"d":0,"e":""})"});
    EXPECT_FALSE(client->changeRoom(0, "refused"));
    EXPECT_FALSE(client->changeRoomStatus(1));
    EXPECT_TRUE(client->makeRoom("r", "host"));

    play({R"({"a":12,"d":3,"e":"r"})"});
    EXPECT_FALSE(client->makeRoom("r", "refused"));
    EXPECT_FALSE(client->changeRoom(4, "refused"));
    EXPECT_EQ(client->_strUserData, "host");
    EXPECT_FALSE(client->changeRoomStatus(0));
    EXPECT_TRUE(client->changeRoomStatus(1));

    // With op in the room, the same status change that has just succeeded is refused.
    play({ENTER_WITH_OPPONENT});
    EXPECT_FALSE(client->changeRoomStatus(1));
    EXPECT_TRUE(client->sendDirectMsg("op", "hi"));
    EXPECT_TRUE(client->sendRoomMsg("", "", "", "", "5|"));
    EXPECT_TRUE(client->changeRoom(-5, ""));

    client.reset();
    // Once the socket is closed no frame is still on its way, so the list can be compared as a
    // whole: seven accepted calls, connect() included, and no trace of the refused ones.
    ASSERT_TRUE(waitUntil([&] { return server.openSockets() == 0; }));
    EXPECT_THAT(server.frames(),
                ElementsAre(R"({"a":1,"b":"11000"})", R"({"a":3,"d":0})", R"({"a":2,"e":"r","i":"host"})",
                            R"({"a":4,"h":1})", R"({"a":5,"i":"op","g":"hi"})", R"({"a":6,"g":"5|"})",
                            R"({"a":3,"d":-5})"));
}

TEST_F(RoomClientTest, MatchesOnceAndCountsSpectators) {
    EXPECT_THAT(play({R"({"a":12,"d":3,"e":""})"}), IsEmpty());
    EXPECT_THAT(play({R"({"a":11,"i":"op","k":3})"}), ElementsAre("matched", "0 watching"));
    EXPECT_THAT(play({R"({"a":11,"i":"fan","k":3})", R"({"a":11,"i":"fan","j":3})"}),
                ElementsAre("1 watching", "0 watching"));
    EXPECT_THAT(play({R"({"a":6,"i":"op","d":3,"c":"C","e":"E","f":"F","p":"3|"})"}), ElementsAre("op: 3|"));
    // The message stored c as op's data and e as the room's; the F appears in neither.
    EXPECT_EQ(client->_structure.getUserData("op") + client->_structure.roomData, "CE");
    // op goes to room 0 and comes back, yet neither a departure nor a second match is reported.
    EXPECT_THAT(play({R"({"a":11,"i":"op","j":3,"k":0})", ENTER_WITH_OPPONENT}), IsEmpty());
}

TEST_F(RoomClientTest, APlayerWhoLeavesEndsTheConnectionOnce) {
    EXPECT_THAT(play({ENTER_WITH_OPPONENT, OPPONENT_GONE}),
                ElementsAre("matched", "opponent left", "closed"));
    EXPECT_EQ(client->_structure.myRoomNo, MP_NO_ROOM);
    EXPECT_THAT(client->_structure.userList, IsEmpty());
    EXPECT_FALSE(client->sendRoomMsg("", "", "", "", "5|"));

    watchedPlayer = "op";
    connect();
    EXPECT_THAT(play({ENTER_WITH_OPPONENT, OPPONENT_GONE}),
                ElementsAre("matched", "opponent left", "closed", "player left"));
    // Going to room 0 instead of -1 skips "opponent left" and reports the watched player before
    // the closing, not after it.
    connect();
    EXPECT_THAT(play({ENTER_WITH_OPPONENT, R"({"a":11,"i":"op","j":3,"k":0})"}),
                ElementsAre("matched", "player left", "closed"));
}

TEST_F(RoomClientTest, ARefusedFrameOrALostServerClosesIt) {
    // The refused frame ends the connection, so the valid one behind it is never heard.
    EXPECT_THAT(play({R"({"a":2})", ENTER_WITH_OPPONENT}), ElementsAre("closed"));
    connect();
    server.dropConnections();
    EXPECT_THAT(play({}), ElementsAre("closed"));
}

TEST_F(RoomClientTest, ItsOwnerMayLetGoInsideAnyHookAndHearsNoMore) {
    watchedPlayer = "op";
    const std::vector<std::string> frames = {R"({"a":12,"d":3,"e":""})", R"({"a":11,"i":"fan","k":3})",
                                             R"({"a":6,"i":"fan","d":3,"p":"hi"})", R"({"a":13,"i":"oops"})",
                                             OPPONENT_GONE};
    std::vector<std::string> expected;
    // Round by round the release moves one event later and the expected list grows by it: leaving
    // on "fan: hi" must give "matched", "0 watching", "fan: hi" and nothing more. The second frame
    // causes the first two events, the last frame the final three.
    for (const char* event :
         {"matched", "0 watching", "fan: hi", "error 13", "opponent left", "closed", "player left"}) {
        leaveOn = event;
        expected.push_back(event);
        EXPECT_EQ(play(frames), expected);
        connect();
    }
}

}  // namespace
