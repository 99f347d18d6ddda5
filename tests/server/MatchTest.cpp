/*
 * Feeds text messages to a single Match and checks its state, with no service or connection around
 * it. afterMoves() builds a running game from a list of points, and the tests then send further
 * messages by player name. roomData() is the main witness: it holds the round number, a bar, and
 * two hex digits for each accepted stone, so a refused message leaves it unchanged.
 */
#include <gtest/gtest.h>

#include "server/rooms/Match.h"
#include "server/support/ClientFrames.h"

namespace {

using server::Match;
using test::stoneMessage;

/// A match in which "b", the second player, opens, and the two take turns on `points`.
Match afterMoves(const std::vector<int>& points) {
    Match match("a", "b");
    int number = 0;
    for (int point : points) {
        ++number;
        // Stone numbers start at 1, so odd ones come from "b", the player who opens and is
        // therefore black.
        match.read(number % 2 == 1 ? "b" : "a", stoneMessage(number, point));
    }
    return match;
}

TEST(Match, TheFirstStoneShowsWhoIsBlack) {
    EXPECT_EQ(afterMoves({}).roomData(), "1|");
    EXPECT_FALSE(afterMoves({}).isRunning());

    const Match match = afterMoves({0x77, 0x0e, 0xe0});
    EXPECT_EQ(match.roomData(), "1|770ee0");
    // Seats count from 0 in constructor order, so "b" has seat 1.
    EXPECT_EQ(match.blackSeat(), 1);
    EXPECT_TRUE(match.isRunning());
}

TEST(Match, MessagesThatNoHonestClientSendsChangeNothing) {
    // One stone at 0x77 is down, so only "a" may play, and only stone 2 on a free point. Each hex
    // digit runs from 0 to e, which rules out 0x7f and 0xf0.
    const std::pair<std::string, std::string> messages[] = {
        {"b", stoneMessage(2, 0x78)},
        {"spectator", stoneMessage(2, 0x78)},
        {"spectator", "5|"},
        {"a", stoneMessage(3, 0x78)},
        {"a", stoneMessage(2, 0x77)},
        {"a", stoneMessage(2, 0x7f)},
        {"a", stoneMessage(2, 0xf0)},
        {"a", stoneMessage(2, -1)},
        {"a", "2|[]"},
        {"a", "2|{"},
        {"a", "5"},
        {"a", "5||"},
        {"a", "7|"},
        {"a", "3|"},
        {"a", "99|"},
    };
    for (const auto& [sender, message] : messages) {
        Match match = afterMoves({0x77});
        match.read(sender, message);
        // Sending it again shows that repetition gives no effect either, for instance that one
        // player's two rematch requests do not count as two players agreeing.
        match.read(sender, message);
        EXPECT_EQ(match.roomData(), "1|77") << sender << ": " << message;
        EXPECT_TRUE(match.isRunning()) << sender << ": " << message;
    }
}

TEST(Match, FiveInARowEndsTheGame) {
    // The winning lines cover both axes and both diagonals, and the first is completed in its
    // middle. The last case runs from 6e to 70, over the edge of the board, and must not count as
    // a line.
    const struct {
        std::vector<int> black;
        bool five;
    } cases[] = {
        {{0x70, 0x71, 0x73, 0x74, 0x72}, true},  {{0xa7, 0xb7, 0xc7, 0xd7, 0xe7}, true},
        {{0x44, 0x33, 0x22, 0x11, 0x00}, true},  {{0x0e, 0x1d, 0x2c, 0x3b, 0x4a}, true},
        {{0x70, 0x71, 0x72, 0x73, 0x75}, false}, {{0x6c, 0x6d, 0x6e, 0x70, 0x71}, false},
    };
    for (const auto& [black, five] : cases) {
        const Match match =
            afterMoves({black[0], 0x90, black[1], 0x92, black[2], 0x94, black[3], 0x96, black[4], 0x98});
        EXPECT_EQ(match.isRunning(), !five) << match.roomData();
        EXPECT_EQ(match.roomData().ends_with("98"), !five) << match.roomData();
    }
}

TEST(Match, CommandsEndTheGame) {
    // An offer made with 6 is accepted by 7 only from the other player, and once that player has
    // sent 8, a later 7 does nothing.
    const struct {
        std::vector<std::pair<std::string, std::string>> messages;
        bool running;
    } cases[] = {
        {{{"a", "4|"}}, false},
        {{{"b", "5|"}}, false},
        {{{"a", "6|"}, {"b", "7|"}}, false},
        {{{"a", "6|"}, {"a", "7|"}}, true},
        {{{"a", "6|"}, {"b", "8|"}, {"b", "7|"}}, true},
    };
    for (const auto& [messages, running] : cases) {
        Match match = afterMoves({0x77});
        for (const auto& [sender, message] : messages) match.read(sender, message);
        EXPECT_EQ(match.isRunning(), running) << testing::PrintToString(messages);
    }
}

TEST(Match, ARematchNeedsBothPlayersAndSwapsTheColours) {
    Match match = afterMoves({0x77});
    // This request comes while the game is running and is not remembered: after the game ends, "a"
    // asking alone changes nothing until "b" asks again.
    match.read("b", "3|");
    match.read("a", stoneMessage(2, 0x78));
    match.read("b", "5|");
    match.read("a", "3|");
    EXPECT_EQ(match.roomData(), "1|7778");

    match.read("b", "3|");
    EXPECT_EQ(match.roomData(), "2|");
    EXPECT_EQ(match.blackSeat(), 0);
    EXPECT_TRUE(match.isRunning());

    // The colours have swapped, so "b" may no longer open and only the stone of "a" is recorded.
    match.read("b", stoneMessage(1, 0x11));
    match.read("a", stoneMessage(1, 0x22));
    EXPECT_EQ(match.roomData(), "2|22");
}

}  // namespace
