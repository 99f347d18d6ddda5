/*
 * Drives the room service with raw JSON frames and checks the frames each client gets back. join()
 * connects a client and sends its greeting, whose text decides between a rated match, a friend
 * room, watching and the lobby. Time moves only through wait(), so tests about patience and limits
 * are exact. take() empties an inbox, so each expectation covers what has arrived since the last
 * one. Ids follow the order of connection, which is why the expected frames can name u1 and u2.
 */
#include <random>

#include "server/RoomFixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// ElementsAre with one matcher also demands that nothing else was sent.
const auto kOneError = ElementsAre(StartsWith(R"({"a":13,"i":")"));

class RoomService : public RoomFixture {
protected:
    // The order counts: the first client must hold seat 0, so this is false for the same pair the
    // other way round.
    bool arePaired(const Client& first, const Client& second) const {
        return std::ranges::any_of(service.rooms(), [&](const auto& entry) {
            const auto& match = entry.second.match;
            return match && match->seatOf(first.id) == 0 && match->seatOf(second.id) == 1;
        });
    }
};

TEST_F(RoomService, PairsTwoPlayersAndRelaysToTheOtherOnly) {
    Client& host = join("11000");
    EXPECT_THAT(host.take(), ElementsAre(R"({"a":12,"d":1,"e":"","n":[]})"));

    Client& guest = join("11500");
    EXPECT_THAT(host.take(), ElementsAre(R"({"a":11,"i":"u2","j":-1,"k":1,"b":"11500"})"));
    EXPECT_THAT(guest.take(), ElementsAre(R"({"a":12,"d":1,"e":"1|","n":[{"u1":"11000"}]})"));

    say(host, stoneMessage(1, 119));
    EXPECT_THAT(guest.take(), ElementsAre(R"({"a":6,"i":"u1","d":1,"p":"2|{\"no\":1,\"pos\":119}"})"));
    EXPECT_THAT(host.take(), IsEmpty());

    service.disconnect(host.id);
    EXPECT_THAT(guest.take(), ElementsAre(R"({"a":11,"i":"u1","j":1,"k":-1,"b":"11000"})"));
    // The guest is still in the room, but its match ended when the host left. The newcomer must
    // not be placed there.
    join("11000");
    EXPECT_THAT(guest.take(), IsEmpty()) << "a room whose match has ended takes no new opponent";
}

TEST_F(RoomService, ARatingMeetsTheNearestOneWaiting) {
    Client& low = join("10000");
    Client& top = join("30000");
    Client& middle = join("13000");
    // 11600 is 1400 away from 13000 and 1600 from 10000, so it joins the middle one, although the
    // low one has waited longer.
    EXPECT_TRUE(arePaired(middle, join("11600")));

    Client& high = join("20000");
    // A gap of 10000 is too wide at first and is accepted only after the full patience time. High
    // is equally far from low and top, and the test expects low, who came first.
    wait(server::WaitingList::kPatienceSeconds / 2);
    EXPECT_FALSE(arePaired(low, high));
    wait(server::WaitingList::kPatienceSeconds / 2);
    EXPECT_TRUE(arePaired(low, high));
    EXPECT_THAT(high.inbox.back(), HasSubstr(R"("d":1,"e":"1|","n":[{"u1":"10000"}])"));

    // With top gone, no one else is waiting, so even a long wait brings the newcomer nothing
    // beyond the frame for its own room.
    service.disconnect(top.id);
    Client& alone = join("30000");
    wait(60);
    EXPECT_THAT(alone.take(), SizeIs(1));
}

TEST_F(RoomService, FriendsMeetOnlyOnTheSameNumber) {
    // The number is one higher than the host's. As ratings the two would be close, but as friend
    // numbers they must never meet, however long they wait.
    Client& host = join("101355");
    Client& neighbour = join("101356");
    Client& stranger = join("99999");
    wait(60);
    EXPECT_THAT(host.take(), ElementsAre(HasSubstr(R"("d":10001)")));
    EXPECT_THAT(neighbour.take(), SizeIs(1));
    EXPECT_THAT(stranger.take(), SizeIs(1));

    EXPECT_TRUE(arePaired(host, join("101355")));
    // The first pair has filled its room, so the same number opens a new one for the next two.
    Client& third = join("101355");
    EXPECT_TRUE(arePaired(third, join("101355")));
}

TEST_F(RoomService, ALateSpectatorGetsTheMovesSoFarAndCannotChangeThem) {
    Client& host = join("11000");
    Client& guest = join("11000");
    say(guest, stoneMessage(1, 0x77));
    say(host, stoneMessage(2, 0x78));
    forgetFrames();

    // The greeting names the room and then its two players in seat order. The reply carries both
    // stones in "e".
    Client& spectator = join("|1|u1|u2");
    EXPECT_THAT(spectator.take(),
                ElementsAre(R"({"a":12,"d":1,"e":"1|7778","n":[{"u1":"11000"},{"u2":"11000"}]})"));
    EXPECT_THAT(host.take(), ElementsAre(HasSubstr(R"("i":"u3","j":-1,"k":1)")));

    // The spectator tries both to overwrite the room data and to play stone 3. The frame is passed
    // on without the data, and the guest's own stone 3 is the one a later spectator sees.
    send(spectator, R"({"a":6,"e":"9|00","g":"2|{\"no\":3,\"pos\":0}"})");
    EXPECT_THAT(host.take(), ElementsAre(testing::Not(HasSubstr("9|00"))));
    say(guest, stoneMessage(3, 0x79));
    EXPECT_THAT(spectator.take(), ElementsAre(HasSubstr(R"("i":"u2")")));

    service.disconnect(spectator.id);
    EXPECT_THAT(join("|1|u1|u2").take(), ElementsAre(HasSubstr(R"("e":"1|777879")")));
}

TEST_F(RoomService, WatchingNeedsTheListedGameAndAFreePlace) {
    Client& host = join("11000");
    join("11000");
    for (const char* wish : {"|2|u1|u2", "|1|u1|u9", "|1|u2|u1", "|1|u1", "|x|u1|u2", "|0||"}) {
        EXPECT_THAT(join(wish).take(), kOneError) << wish;
    }
    // Two players and two spectators fill the four places, so the next one is refused.
    join("|1|u1|u2");
    Client& last = join("|1|u1|u2");
    EXPECT_THAT(join("|1|u1|u2").take(), kOneError);

    // The spectator leaves first to free a place. The last refusal is therefore due to the ended
    // match and not to a full room.
    service.disconnect(last.id);
    service.disconnect(host.id);
    EXPECT_THAT(join("|1|u1|u2").take(), kOneError);
}

TEST_F(RoomService, AnswersTheRequestsOfALobbyClient) {
    Client& maker = join("ann");
    Client& visitor = join("bob");
    forgetFrames();

    send(maker, R"({"a":2,"e":"table","i":"Ann"})");
    EXPECT_THAT(maker.take(), ElementsAre(R"({"a":12,"d":1,"e":"table","n":[]})"));
    send(maker, R"({"a":4,"h":3})");
    EXPECT_THAT(visitor.take(),
                ElementsAre(R"({"a":11,"i":"u1","j":0,"k":1,"b":"Ann"})", R"({"a":4,"d":1,"j":0,"k":3})"));

    // One frame changes both the user's name and the room's data; the visitor, who enters
    // afterwards, receives the new values.
    send(maker, R"({"a":6,"c":"Anna","f":"chair"})");
    send(visitor, R"({"a":3,"d":1})");
    EXPECT_THAT(visitor.take(), ElementsAre(R"({"a":12,"d":1,"e":"chair","n":[{"u1":"Anna"}]})"));

    send(maker, R"({"a":5,"i":"u2","g":"hello"})");
    // The answer counts two users in all, none in the lobby and two in room 1.
    send(visitor, R"({"a":99})");
    send(visitor, R"({"a":3,"d":0})");
    EXPECT_THAT(
        visitor.take(),
        ElementsAre(R"({"a":5,"i":"u1","b":"Anna","p":"hello"})", R"({"a":99,"q":2,"r":{"0":0,"1":2}})",
                    R"({"a":12,"d":0,"e":"","o":[{"d":1,"l":3,"m":1,"h":0}],"n":[]})"));
}

TEST_F(RoomService, ARequestThatCannotBeMetGetsAnErrorReport) {
    join("11000");
    Client& guest = join("11000");
    Client& visitor = join("");
    const std::pair<Client*, const char*> requests[] = {
        {&visitor, R"({"a":3,"d":1})"},
        {&visitor, R"({"a":3,"d":7})"},
        {&visitor, R"({"a":3,"d":0})"},
        {&visitor, R"({"a":4,"h":1})"},
        {&visitor, R"({"a":5,"i":"u9","g":"x"})"},
        {&guest, R"({"a":4,"h":1})"},
        {&guest, R"({"a":2,"e":""})"},
    };
    for (const auto& [client, frame] : requests) {
        // Frames from the pairing and from earlier requests are dropped, so exactly one report
        // must come from this request. The connection stays open, unlike after a malformed frame.
        forgetFrames();
        send(*client, frame);
        EXPECT_THAT(client->take(), kOneError) << frame;
        EXPECT_FALSE(client->closed) << frame;
    }
}

TEST_F(RoomService, ABadFrameCostsItsSenderTheConnection) {
    const std::string frames[] = {
        "",
        "{",
        "[]",
        "{}",
        R"({"a":"6"})",
        R"({"a":12})",
        R"({"a":6,"g":5})",
        R"({"a":3})",
        R"({"a":6,"g":"\udc00"})",
        connectFrame("11000"),
        std::string(16000, '['),
        R"({"a":6,"b":")" + std::string(1000, 'x') + R"("})",
    };
    for (const std::string& frame : frames) {
        Client& honest = join("11000");
        Client& hostile = join("11000");
        // Removes the frames of the pairing, so that only the notice of the other's departure can
        // remain.
        honest.take();
        send(hostile, frame);
        // Sent after the connection was closed, this must reach no one: the honest client still
        // gets a single frame.
        say(hostile, "5|");
        EXPECT_TRUE(hostile.closed) << frame;
        EXPECT_THAT(honest.take(), ElementsAre(HasSubstr(R"("k":-1)"))) << frame;
        EXPECT_FALSE(honest.closed);
        // The service takes 12 users. If the honest ones stayed, the twelfth round would need a
        // thirteenth place for its second client.
        service.disconnect(honest.id);
    }
}

TEST_F(RoomService, LimitsSilentFloodingAndSurplusClients) {
    Client& rude = connect();
    // A game message before the greeting ends the connection at once.
    say(rude, "5|");
    EXPECT_TRUE(rude.closed);

    Client& mute = connect();
    Client& talker = join("");
    const std::string speech(10000, 'x');
    for (int second = 0; second < 60; ++second) {
        // The same speech is accepted once a second for a minute, yet sixty of them without the
        // clock moving close the connection. The limit is on the rate and not on the total.
        say(talker, speech);
        wait(1);
        // The mute client connected at time 0, so it must be closed exactly when the clock reaches
        // the greeting limit, neither earlier nor later.
        EXPECT_EQ(mute.closed, now >= server::RoomLimits{}.greetingSeconds);
    }
    EXPECT_FALSE(talker.closed);
    for (int count = 0; count < 60; ++count) say(talker, speech);
    EXPECT_TRUE(talker.closed);

    // All twelve places are free again, which shows that the three closed clients no longer count.
    // The thirteenth connection is the first to be refused.
    for (int count = 0; count < 12; ++count) EXPECT_FALSE(connect().closed);
    EXPECT_TRUE(connect().closed);
}

TEST_F(RoomService, AnyOrderOfEventsKeepsTheRoomsConsistent) {
    const std::string wishes[] = {"11000", "25000", "101110", "", "|1|u1|u2"};
    const std::string frames[] = {R"({"a":2,"e":"x"})",
                                  R"({"a":3,"d":0})",
                                  R"({"a":3,"d":1})",
                                  R"({"a":3,"d":2})",
                                  R"({"a":4,"h":1})",
                                  gameFrame("3|"),
                                  gameFrame(stoneMessage(1, 0)),
                                  "bad"};
    // The seed is fixed, so a failing sequence of events comes back on the next run.
    std::mt19937 random(1);
    const auto recentClient = [&]() -> Client& {
        // Choosing among the last 16 keeps most events on clients that are likely to share rooms.
        // Some may have left already, so the service is also called with ids that are gone.
        return clients[clients.size() - 1 - random() % std::min<std::size_t>(clients.size(), 16)];
    };
    // There must be one client before the loop, or recentClient() would take a remainder by zero.
    join("11000");
    for (int step = 0; step < 3000; ++step) {
        switch (random() % 8) {
            case 0: join(wishes[random() % std::size(wishes)]); break;
            case 1: service.disconnect(recentClient().id); break;
            case 2: wait(1); break;
            default: send(recentClient(), frames[random() % std::size(frames)]);
        }
        for (const auto& [number, room] : service.rooms()) {
            // A room other than the lobby must vanish with its last user, and each user's own room
            // number must agree with the room that lists it. Checking after each step stops at the
            // event that broke the rule.
            ASSERT_TRUE(number == MP_LOBBY || !room.users.empty());
            for (const server::User* user : room.users) ASSERT_EQ(user->room, number);
        }
    }
    for (Client& client : clients) service.disconnect(client.id);
    // Some ids are disconnected a second time here, which must do no harm. Only the lobby is left.
    EXPECT_THAT(service.rooms(), SizeIs(1));
}

}  // namespace
}  // namespace test
