/*
 * Checks that local rooms find partners through a shared lobby folder, pass on messages and report
 * who leaves. Each client is a room with its own log, and the checks wait for events to show up
 * there.
 */
#include <algorithm>
#include <list>

#include "services/local/games/LocalRoom.h"
#include "support/DeviceTest.h"
#include "support/RoomLog.h"

namespace {

using services::MatchCriteria;

struct Client {
    Client(const std::string& lobby, const std::string& id, const MatchCriteria& criteria)
        : room(lobby, {id}, criteria, log) {}

    // Declared before the room, which is given it on construction and is destroyed first.
    RoomLog log;
    services::LocalRoom room;
};

class LocalRoomTest : public DeviceTest {
protected:
    Client& enter(const std::string& id, const MatchCriteria& criteria = {}) {
        return clients.emplace_back(writable.path(), id, criteria);
    }

    // A list never moves its elements, so the references from enter() stay valid as more clients
    // come.
    std::list<Client> clients;
};

TEST_F(LocalRoomTest, ACrowdThatArrivesAtOnceEndsUpInPairs) {
    for (const char id : std::string("abcdefgh")) enter({id});
    std::string partners;
    for (Client& client : clients) {
        ASSERT_TRUE(waitUntil([&] { return client.log.has("+"); }));
        // The log reads "+c " when c has come, so character 1 is the partner.
        partners += client.log.text()[1];
    }
    for (std::size_t index = 0; index < partners.size(); ++index) {
        // Pairs must be mutual: if partners[0] is 'c', then partners[2] must be 'a'.
        EXPECT_EQ(partners[partners[index] - 'a'], 'a' + index) << partners;
    }
}

TEST_F(LocalRoomTest, OnlyTheSameVariantWithoutASharedRoleIsMatched) {
    Client& elsewhere = enter("elsewhere", {.variant = 1});
    Client& first = enter("first", {.exclusiveMask = 1});
    Client& second = enter("second", {.exclusiveMask = 1});
    enter("defender", {.exclusiveMask = 2});
    ASSERT_TRUE(waitUntil([&] { return first.log.has("+") || second.log.has("+"); }));
    // Only one of the two rivals gets the defender. The joined text also proves that the other two
    // logs are empty.
    EXPECT_EQ(first.log.text() + second.log.text() + elsewhere.log.text(), "+defender ");
}

TEST_F(LocalRoomTest, InARoomOfThreeEveryoneReachesEveryone) {
    const std::string ids[] = {"a", "b", "c"};
    for (const std::string& id : ids) enter(id, {2, 2});
    for (Client& client : clients) {
        ASSERT_TRUE(waitUntil([&] { return client.log.has("+"); }));
        // This includes a message to itself, yet two are expected below: one from each of the
        // others.
        for (const std::string& id : ids) client.room.send(id, "hi");
    }
    for (Client& client : clients) {
        EXPECT_TRUE(waitUntil([&] { return std::ranges::count(client.log.text(), ':') == 2; }));
    }
    EXPECT_FALSE(clients.back().room.send("a", std::string(100000, 'x')));
    clients.pop_front();
    for (Client& client : clients) EXPECT_TRUE(waitUntil([&] { return client.log.has("-a"); }));
}

}  // namespace
