/*
 * Checks the room protocol as plain text, without a socket: what the maker writes for a request,
 * and what a received frame does to the client's room structure and its delegate. The reader
 * fixture is the delegate itself and turns the calls into short texts, which hear() returns and
 * clears. Room state stays in the client, so the frames of a test build on one another.
 */
#include <gmock/gmock.h>

#include "_common/text/StrUtil.h"
#include "online/room/protocol/zumbraMPPacket.h"
#include "online/room/protocol/zumbraMPPacketMaker.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using ROOM = zumbraMPStructure::ROOM;
using Text = const std::string&;

TEST(RoomFramesTest, AreWrittenByteForByte) {
    using Maker = zumbraMPPacketMaker;
    // Whole texts are compared, so the order of the members counts. Message text is escaped: a
    // line break becomes a backslash and n, and the quotes of JSON nested in a room message get
    // backslashes.
    const std::pair<std::string, const char*> cases[] = {
        {Maker::connectFirstPacket("11000"), R"({"a":1,"b":"11000"})"},
        {Maker::connectFirstPacket(""), R"({"a":1,"b":""})"},
        {Maker::makeRoomPacket("", ""), R"({"a":2,"e":""})"},
        {Maker::makeRoomPacket("room", "me"), R"({"a":2,"e":"room","i":"me"})"},
        {Maker::changeRoomPacket(-5, ""), R"({"a":3,"d":-5})"},
        {Maker::changeRoomPacket(7, "me"), R"({"a":3,"d":7,"i":"me"})"},
        {Maker::changeRoomStatusPacket(2), R"({"a":4,"h":2})"},
        {Maker::directMsgPacket("u7", "hi\n"), R"({"a":5,"i":"u7","g":"hi\n"})"},
        {Maker::roomMsgPacket("", "", "", "", ""), R"({"a":6})"},
        {Maker::roomMsgPacket("1", "2", "3", "4", "5"), R"({"a":6,"b":"1","c":"2","e":"3","f":"4","g":"5"})"},
        {Maker::roomMsgPacket("", "", "", "", R"(2|{"no":5,"pos":119})"),
         R"({"a":6,"g":"2|{\"no\":5,\"pos\":119}"})"},
        {Maker::getSvrStatusPacket(), R"({"a":99})"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

class RoomReaderTest : public testing::Test, public zumbraMPSvrDelegate {
protected:
    RoomReaderTest() {
        client._pDelegate = this;
        client._strUserData = "mine";
    }

    bool read(Text frame) { return zumbraMPPacket(client).parse(frame.data(), frame.size()); }

    /// What the delegate hears of an accepted frame.
    std::vector<std::string> hear(Text frame) {
        EXPECT_TRUE(read(frame)) << frame;
        return std::exchange(heard, {});
    }

    void connClosed() override { heard.push_back("closed"); }
    void rcvErrorCode(int kind, Text text) override {
        heard.push_back(StrUtil::format("error %d ", kind) + text);
    }
    void myRoomChanged(int room) override { heard.push_back(StrUtil::format("entered %d", room)); }
    void userRoomChanged(Text user, int from, int to) override {
        // The list size at the moment of the call shows its order against the update: an arrival
        // is reported after the user was added, a departure before the removal.
        heard.push_back(user + StrUtil::format(" %d>%d among %zu", from, to, rooms.userList.size()));
    }
    void userRoomChangedFinish() override { heard.push_back("moved"); }
    void changedRoomStatus(int room, int status) override {
        heard.push_back(StrUtil::format("%d is %d", room, status));
    }
    void rcvMsg(Text user, Text data, Text message) override {
        heard.push_back(user + "/" + data + "/" + message);
    }
    bool makeNewUserData(Text current, Text b, Text c, std::string& out) override {
        out = current + b + c;
        return true;
    }
    bool makeNewRoomData(Text current, Text e, Text f, std::string& out) override {
        return makeNewUserData(current, e, f, out);
    }
    void totalUserCnt(unsigned q, unsigned total) override {
        heard.push_back(StrUtil::format("%u of %u", q, total));
    }

    zumbraMPClient client;
    zumbraMPStructure& rooms = client._structure;
    std::vector<std::string> heard;
};

TEST_F(RoomReaderTest, KeepsTheLobbysRoomList) {
    EXPECT_THAT(
        hear(R"({"a":12,"d":0,"e":"","o":[{"d":5,"l":1,"m":2,"h":0},{"d":10001,"l":0,"m":1,"h":1}]})"),
        ElementsAre("entered 0"));
    EXPECT_THAT(rooms.userList, ElementsAre(""));
    EXPECT_TRUE(rooms.isMaster());

    EXPECT_THAT(hear(R"({"a":4,"d":5,"j":1,"k":3})"), ElementsAre("5 is 3"));
    // u1 leaves room 5, whose count drops from 2 to 1, and room 10002, not listed before, appears
    // with one user. In the lobby userRoomChanged() is not called for such a move.
    EXPECT_THAT(hear(R"({"a":11,"i":"u1","j":5,"k":10002})"), ElementsAre("moved"));
    EXPECT_THAT(rooms.roomMap, ElementsAre(Pair(5, ROOM{3, 1, false}), Pair(10001, ROOM{0, 1, true}),
                                           Pair(10002, ROOM{0, 1, true})));

    // Outside the lobby the member o is not read, so its wrong type does not get the frame
    // refused. The status 3 comes from the lobby's list, which must be looked up before it is
    // cleared.
    hear(R"({"a":12,"d":5,"e":"","o":"read in the lobby only"})");
    EXPECT_EQ(rooms.myRoomStatus, 3);
    EXPECT_THAT(rooms.roomMap, IsEmpty());
}

TEST_F(RoomReaderTest, TheFirstInARoomIsItsMaster) {
    hear(R"({"a":12,"d":10002,"e":"x","n":[{"u7":"1200"},{"":"nobody"}]})");
    EXPECT_THAT(rooms.userList, ElementsAre("u7", ""));
    EXPECT_THAT(rooms.userDataMap, ElementsAre(Pair("u7", "1200")));
    EXPECT_EQ(rooms.masterUserData, "");
    EXPECT_FALSE(rooms.isMaster());

    EXPECT_THAT(hear(R"({"a":11,"i":"u8","k":10002,"b":"1300"})"),
                ElementsAre("u8 -1>10002 among 3", "moved"));
    // A missing k counts as -1, like the missing j of the arrival. When u7, first in the list, is
    // gone, the client becomes master.
    EXPECT_THAT(hear(R"({"a":11,"i":"u7","j":10002})"), ElementsAre("u7 10002>-1 among 3", "moved"));
    EXPECT_THAT(rooms.userDataMap, ElementsAre(Pair("u8", "1300")));
    EXPECT_TRUE(rooms.isMaster());

    // Nobody else is listed, so the client is first and its own _strUserData becomes the master's
    // data.
    hear(R"({"a":12,"d":10002,"e":"x"})");
    EXPECT_EQ(rooms.masterUserData, "mine");
}

TEST_F(RoomReaderTest, RoomMessagesUpdateDataAndCountOnlyInMyRoom) {
    hear(R"({"a":12,"d":3,"e":"R","n":[{"u7":"U"}]})");

    // Room 4 is not the client's: the frame is accepted but changes nothing, as the missing x in
    // "Ref" shows.
    EXPECT_THAT(hear(R"({"a":6,"i":"u7","d":4,"b":"x","e":"x","p":"elsewhere"})"), IsEmpty());
    // Without p there is no message to report, yet the data is updated: R + e + f for the room
    // and, seen in the next message, U + b + c for the user.
    EXPECT_THAT(hear(R"({"a":6,"i":"u7","d":3,"b":"b","c":"c","e":"e","f":"f"})"), IsEmpty());
    EXPECT_EQ(rooms.roomData, "Ref");
    EXPECT_THAT(hear(R"({"a":6,"i":"u7","d":3,"p":"hi"})"), ElementsAre("u7/Ubc/hi"));
    // u9 is not in the room, so its data is built for this report and not kept.
    EXPECT_THAT(hear(R"({"a":6,"i":"u9","d":3,"b":"new","p":"hi"})"), ElementsAre("u9/new/hi"));
    EXPECT_FALSE(rooms.userDataMap.contains("u9"));
}

TEST_F(RoomReaderTest, PassesOnReports) {
    // 4294967295 needs an unsigned 32-bit reading; a signed one would give -1. The zero byte is
    // appended as a string of its own because a literal would end there, and what follows it is
    // ignored. The last total is 2 + 3 = 5, summed over r.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"a":5,"i":"u7","b":"d","p":"psst"})", "u7/d/psst"},
        {R"({"a":7,"d":4294967295})", "error 7 4294967295"},
        {R"({"a":10,"d":1})", "error 10 1"},
        {R"({"a":13,"i":"full"})" + std::string(1, '\0') + "ignored", "error 13 full"},
        {R"({"a":99,"q":4,"r":{"x":2,"y":3}})", "4 of 5"},
    };
    for (const auto& [frame, report] : cases) EXPECT_THAT(hear(frame), ElementsAre(report));
}

TEST_F(RoomReaderTest, RefusesBadFramesWithoutAReport) {
    // Half a million open brackets would exhaust the stack of a parser that recursed without
    // limit. A status change from 2 to 2 counts as nothing to tell, and 4294967295, accepted above
    // as an error value, is refused as a room number.
    const std::string frames[] = {
        "",
        "{",
        "[]",
        "12",
        "{}",
        std::string(500'000, '['),
        R"({"a":2})",
        R"({"a":14,"d":1})",
        // A member missing, or nothing to tell.
        R"({"a":4,"k":1})",
        R"({"a":4,"d":0,"k":1})",
        R"({"a":4,"d":1,"j":2,"k":2})",
        R"({"a":5,"i":"u","p":""})",
        R"({"a":6,"i":"u"})",
        R"({"a":8})",
        R"({"a":11,"i":"u"})",
        R"({"a":12,"d":1})",
        R"({"a":99,"q":1})",
        // A member of the wrong type.
        R"({"a":"13","i":"x"})",
        R"({"a":13,"i":5})",
        R"({"a":9,"d":-1})",
        R"({"a":4,"d":1,"k":1.5})",
        R"({"a":6,"i":"u","d":1,"p":{}})",
        R"({"a":6,"i":"u","d":4294967295,"p":"x"})",
        R"({"a":11,"i":"u","j":"1"})",
        R"({"a":12,"d":-1,"e":""})",
        R"({"a":12,"d":0,"e":"","o":{}})",
        R"({"a":12,"d":0,"e":"","o":[1]})",
        R"({"a":12,"d":0,"e":"","o":[{"d":"5"}]})",
        R"({"a":12,"d":1,"e":"","n":"u"})",
        R"({"a":12,"d":1,"e":"","n":[{}]})",
        R"({"a":12,"d":1,"e":"","n":[{"u":1}]})",
        R"({"a":99,"q":1,"r":[]})",
        R"({"a":99,"q":1,"r":{"x":null}})",
    };
    for (const std::string& frame : frames) EXPECT_FALSE(read(frame)) << frame.substr(0, 80);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
