/*
 * Checks the online match from the frames it sends to the way it treats frames from others. The
 * test speaks for the server, the opponent and the spectators, and most tests go through a search,
 * a pairing and an introduction before stones are played. Sent frames are read strictly in order,
 * so an unexpected one makes the next comparison fail. Messages are mostly relayed with say(),
 * which returns once the game has dealt with them; some are handed straight to the parser, so that
 * several arrive before the next frame is drawn.
 */
#include "_common/text/PlayerName.h"
#include "game/overlays/messageLayer.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "online/match/ScriptedMatchTest.h"
#include "screens/popups/uiIndicator.h"

using namespace GAMERESULT;
using namespace KIVO;
using test::connectFrame;
using test::gameFrame;

namespace {

class OnlineMatch : public ScriptedMatchTest {
protected:
    void SetUp() override { startOnlinePage(); }

    void awaitSockets(int count) {
        ASSERT_TRUE(driver->waitUntil([&] { return server.openSockets() == count; }));
    }
};

TEST_F(OnlineMatch, MessagesAreWrittenToTheByte) {
    myPlayerInfo() = {.id = "me", .name = "a|b", .imgUrl = "https://p.invalid/1|2"};
    gameManager().MyOnlineGameData = {.rank = 3, .country = "kr"};
    tapKey("BTN_TEXT_AUTO_MATCH");
    EXPECT_EQ(nextFrame(), R"({"a":1,"b":"11000"})");
    EXPECT_EQ(
        pairUp(),
        gameFrame(R"(1|{"rk":3,"rt":11000,"rc":0,"w":0,"l":0,"d":0,"wb":0,"lb":0,"db":0,"ct":0,)"
                  R"("cc":"kr","iuc":"","unc":"","uno":"a\u007cb","iuo":"https://p.invalid/1\u007c2"})"));
    // The position is one number, column times 16 plus row, both counted from 0: 7 * 16 + 7 = 119.
    match().sendMyPutPosPacket(5, {7, 7});
    EXPECT_EQ(nextFrame(), R"({"a":6,"g":"2|{\"no\":5,\"pos\":119}"})");
    match().sendPacketCmd(PACKET_GIVE_UP);
    EXPECT_EQ(nextFrame(), R"({"a":6,"g":"5|"})");
    EXPECT_EQ(gameCenterMpSvr::makeZBPacketMsg(4), R"({"cmd":4})");

    // The bars come out again at the other end.
    say(kOpponent, "1|" + gameManager().MyOnlineGameData.makeJsonStr(true));
    awaitScene();
    EXPECT_EQ(match()._opInfo.name, "a|b");
    EXPECT_EQ(match()._opInfo.imgUrl, "https://p.invalid/1|2");

    match().QuickMatch(true, 1110);
    EXPECT_EQ(nextFrame(), R"({"a":1,"b":"101110"})");
}

TEST_F(OnlineMatch, BothNamesOfAnOpponentAreCutToTheLengthThatIsKept) {
    quickMatch();
    pairUp();
    std::string introduction = infoOf({}, std::string(15000, 'N'));
    // Inserts the second name just before the closing brace, so the introduction stays one valid
    // object.
    introduction.insert(introduction.size() - 1, R"(,"unc":")" + std::string(15000, 'M') + '"');
    say(kOpponent, introduction);
    awaitScene();
    EXPECT_EQ(match()._opInfo.name, std::string(kMostNameCharacters, 'N'));
    EXPECT_EQ(match()._opInfo.customName, std::string(kMostNameCharacters, 'M'));
}

TEST_F(OnlineMatch, TheFirstRuleThatSeparatesThePlayersDecidesTheColours) {
    struct Player {
        userGameData record;
        std::string name;
    };
    struct Case {
        const char* rule;
        Player white;
        Player black;
        bool byRoom = false;
    };
    // Two names that differ only after this many characters count as equal, which the last case
    // needs.
    const std::string kept(kMostNameCharacters, 'M');
    // In each case the later rules, where they can, point the other way.
    const Case cases[] = {
        {"more often black",
         {{.wins = 1, .blackWins = 1}, "Z"},
         {{.rating = 15000, .wins = 2, .blackWins = 1}, "A"}},
        {"less often white", {{.wins = 1}, "Z"}, {{.rating = 15000, .wins = 2}, "A"}},
        {"more games", {{.draws = 2, .blackDraws = 1}, "Z"}, {{.rating = 15000}, "A"}},
        {"higher rating", {{.rating = 11001}, "Z"}, {{}, "A"}},
        {"name", {{}, "Z"}, {{}, "a"}},
        {"name, by unsigned bytes", {{}, "z"}, {{}, "é"}},
        {"no name is Noname", {{}, "Nn"}, {{}, ""}},
        {"the master is black", {{}, "Noname"}, {{}, ""}, true},
        {"names alike as far as they are kept", {{}, kept + "Z"}, {{}, kept + "A"}, true},
    };
    for (const Case& each : cases) {
        // Each case is played from both sides, because the two games decide on their own and must
        // come to opposite colours.
        for (const bool white : {true, false}) {
            const Player& me = white ? each.white : each.black;
            const Player& other = white ? each.black : each.white;
            gameManager().MyOnlineGameData = me.record;
            myPlayerInfo() = {.id = "me", .name = me.name};
            match().QuickMatch(true, 14);
            nextFrame();
            // Where the room decides, the master is the one due black. In the other cases the
            // master is the one due white, so falling through to the room's rule would give the
            // wrong colour.
            pairUp(each.byRoom ? !white : white);
            // Starts from the wrong colour, so the test fails if the message leaves it untouched.
            match()._bPlayWhite = !white;
            ASSERT_TRUE(match().zbParseRcvMsg(kOpponent, infoOf(other.record, other.name)));
            EXPECT_EQ(match()._bPlayWhite, white) << each.rule;
        }
    }
}

// Searching.

TEST_F(OnlineMatch, ALonelyQuickMatchJoinsAgainEverySevenSecondsUntilItIsGivenUp) {
    quickMatch();
    for (int round = 0; round < 2; ++round) {
        // The search is renewed after 7 seconds: nothing new at 6.5, a new join by 7.1. The frames
        // so far are the first join and one for each finished round.
        advance(6.5);
        EXPECT_EQ(server.frames().size(), round + 1u);
        advance(0.6);
        EXPECT_EQ(nextFrame(), connectFrame("11000"));
    }
    // The overlay is no popup: the back key asks the menu's question, and the search goes on beneath it.
    driver->back();
    EXPECT_TRUE(seesKey("alarm_msg_exit_game"));
    tapKey("BTN_TEXT_NO");
    EXPECT_TRUE(matchingLayer::_this);
    advance(7.1);
    EXPECT_EQ(nextFrame(), connectFrame("11000"));

    driver->tapFrame("btn_close");
    EXPECT_FALSE(matchingLayer::_this || uiIndicator::_this);
    awaitSockets(0);
    // Had the closed search gone on, its join would be the next frame, ahead of the one for room
    // 1110.
    advance(8);
    match().QuickMatch(true, 1110);
    EXPECT_EQ(nextFrame(), connectFrame("101110"));
}

TEST_F(OnlineMatch, AFriendRoomWaitsWithoutLimitAndAgainWhenTheFriendVanishes) {
    matchingLayer::open(matchingLayer::FRIEND_ROOM_BASE + 345);
    EXPECT_EQ(nextFrame(), connectFrame("101355"));
    // Twenty seconds are well past the 7 of a quick match. The next frame is the introduction, so
    // no join was sent in between.
    advance(20);
    EXPECT_THAT(pairUp(true), testing::StartsWith(R"({"a":6,"g":"1|)"));
    leave(kOpponent);
    EXPECT_EQ(nextFrame(), connectFrame("101355"));
    EXPECT_FALSE(gameScene::_this);
}

TEST_F(OnlineMatch, TheFirstSearchesShowTheHintsAndLaterOnesSurviveHavingNoPuzzle) {
    for (const char* hint : {"HELP_MSG_0", "HELP_MSG_1", "HELP_MSG_2"}) {
        tapKey("BTN_TEXT_AUTO_MATCH");
        EXPECT_TRUE(seesKey(hint)) << hint;
        driver->tapFrame("btn_close");
    }
    const auto countPuzzles = [this] {
        int puzzles = 0;
        for (int search = 0; search < 10; ++search) {
            tapKey("BTN_TEXT_AUTO_MATCH");
            // Adds 1 for a search that shows a board, so the result is how many of the ten had a
            // puzzle.
            puzzles += driver->find<badukBoard>() != nullptr;
            driver->tapFrame("btn_close");
        }
        return puzzles;
    };
    EXPECT_GE(countPuzzles(), 5);
    gameManager()._nQuizMaxNo[QUIZ_IVC] = 0;
    EXPECT_EQ(countPuzzles(), 0);
}

// An honest opponent who is quicker than my screen.

TEST_F(OnlineMatch, AFirstMoveThatArrivesBeforeMySceneIsPlayed) {
    quickMatch();
    pairUp();
    // Both messages go to the parser without a frame between them, so the stone is there before
    // the scene. My rating of 11000 is above 10000, which gives me white and the opponent the
    // first move.
    match().zbParseRcvMsg(kOpponent, infoOf({.rating = 10000}));
    match().zbParseRcvMsg(kOpponent, stone(1, "H8"));
    awaitScene();
    advance(kOpeningSeconds);
    ASSERT_EQ(board().getMoves(), points("H8"));
    play("H9 I8");
}

TEST_F(OnlineMatch, SoIsOneThatFollowsTheRematchAtOnce) {
    startMatch(DOL_BLACK);
    play("H8");
    say(kOpponent, "5|");
    waitForResultButtons();
    tapButton(woodTextButton::REMATCH);
    EXPECT_EQ(nextFrame(), gameFrame("3|"));
    // The acceptance and the first stone again come without a frame between them. The colours have
    // changed for the rematch, so the opponent now opens.
    match().zbParseRcvMsg(kOpponent, "3|");
    match().zbParseRcvMsg(kOpponent, stone(1, "G7"));
    advance(kOpeningSeconds + 0.1);
    ASSERT_EQ(board().getMoves(), points("G7"));
    EXPECT_TRUE(driver->findFrame("btn_over_watch"));
    play("H8 I8");
}

TEST_F(OnlineMatch, AnOpponentWhoLeavesBeforeTheFirstStoneCostsNothing) {
    startMatch(DOL_WHITE);
    leave(kOpponent);
    ASSERT_TRUE(driver->waitUntil([] { return scene().isGameOver(); }));
    EXPECT_EQ(scene().getMyResult(), TRESULT_CANCEL);
    // No stone was played, so the game is cancelled and enters no statistics.
    EXPECT_EQ(gameManager().MyOnlineGameData.getTotalCnt(), 0u);
    awaitSockets(0);
}

// Hostile peers.

TEST_F(OnlineMatch, ASpectatorSpeaksForNobody) {
    quickMatch();
    pairUp();
    admit(kSpectator);
    say(kSpectator, infoOf({}, "Mallory"));
    EXPECT_FALSE(gameScene::_this);

    say(kOpponent, infoOf({.rating = 12000}));
    awaitScene();
    advance(kOpeningSeconds);
    play("H8");
    // The stone has the right number, the right turn and a free point, so only its sender can be
    // the reason to refuse it.
    for (const std::string& message :
         {stone(2, "H9"), infoOf({}, "Mallory"), {"4|"}, {"5|"}, std::string("6|")}) {
        say(kSpectator, message);
    }
    EXPECT_EQ(board().getDolCnt(), 1);
    EXPECT_FALSE(scene().isGameOver() || findButton(woodTextButton::ACCEPT));
    EXPECT_EQ(match()._opInfo.name, "Olga");
}

TEST_F(OnlineMatch, AMoveCountsOnlyOnTheBoardInTurnWithTheNextNumberInARunningGame) {
    startMatch(DOL_WHITE);
    play("H8");
    // Number 2 is the right next number, but it is my turn.
    say(kOpponent, stone(2, "A1"));
    ASSERT_EQ(board().getDolCnt(), 1) << "played my stone";

    play("A1 I8 A3 G9 A5 G10 A7");
    // Stone 9 on K8 would be legal, and each message spoils one thing: a number too low or too
    // high, a taken point, a forbidden one, a trailing bar, or a position that is off the board,
    // missing or of the wrong type. Cut to one byte, 0x1066 would be 0x66, the free point G7, so
    // it must be refused before any such cut.
    for (const std::string& message :
         {stone(8, "K8"), stone(10, "K8"), stone(9, "H8"), stone(9, "G8") /* a double three */,
          stone(9, "K8") + '|', test::stoneMessage(9, 0xff), test::stoneMessage(9, 0x7f),
          test::stoneMessage(9, 0x1066), test::stoneMessage(9, -1), std::string(R"(2|{"no":9})"),
          std::string(R"(2|{"no":9,"pos":[]})"), std::string("2|[]"), std::string("2|")}) {
        say(kOpponent, message);
        ASSERT_EQ(board().getDolCnt(), 8) << message;
    }

    driver->back();
    tapButton(woodTextButton::RESIGN);
    // This is the very stone that was legal before, so only the finished game can keep it off the
    // board.
    say(kOpponent, stone(9, "K8"));
    EXPECT_EQ(board().getDolCnt(), 8);
}

TEST_F(OnlineMatch, ALosingOpponentCanNeitherDrawNorWipeTheGame) {
    startMatch(DOL_BLACK);
    play("H8 H9 I9 G7 I8 J8");
    // The scene's address is kept, to notice if a message has replaced the game with a new one.
    const gameScene* const game = &scene();
    for (const std::string& message : {std::string("7|"), infoOf({}, "Mallory"), {"3|"}, {"3|"}})
        say(kOpponent, message);

    tapInMenu(woodTextButton::REQ_DRAW);
    EXPECT_EQ(nextFrame(), gameFrame("6|"));
    say(kOpponent, "8|");
    // The offer was already answered by the 8, so a later acceptance must not turn the game into a
    // draw.
    say(kOpponent, "7|");
    ASSERT_EQ(&scene(), game);
    EXPECT_FALSE(scene().isGameOver());
    EXPECT_EQ(match()._opInfo.name, "Olga");

    for (const char* message : {"5|", "3|", "3|"}) say(kOpponent, message);
    ASSERT_EQ(&scene(), game);
    EXPECT_EQ(scene().getMyResult(), TRESULT_WIN);
}

// Watching.

TEST_F(OnlineMatch, AWatchedRoomThatIsAGameAheadOfTheListIsCaughtUpWith) {
    // The list still holds game 2 with one stone, while the room is at game 3 with two. The
    // players change colours between games, so "w", whose time runs out, now has black and white
    // wins.
    startWatching("3|7778");
    EXPECT_EQ(board().getMoves(), (std::vector<POS>{{7, 7}, {7, 8}}));
    say("w", "4|");
    EXPECT_TRUE(showsMessage("MSG_WHITE_WIN_TIMEOUT")) << "the second player has black by now";

    // Stone 5 cannot follow a board of two stones, so the game leaves the room. say() would wait
    // for a spectator to be counted, which does not happen once the connection is closed; hence
    // relay().
    relay("w", stone(5, "A1"));
    awaitSockets(0);
    EXPECT_TRUE(showsMessage("MSG_GAME_FINIFHED"));
}

TEST_F(OnlineMatch, AWatchedGameIsMovedOnlyByThePlayerWhoseTurnItIs) {
    // One stone is on the board, so only "w" may move, with number 2. The attempts below fail one
    // after the other: two by a spectator, one by the player not in turn, one on the taken point
    // H8. The repeated rematch request of a single player does not clear the game either.
    startWatching("2|77");
    driver->tap(driver->findNamed("replay.start"));
    say(kSpectator, stone(2, "A1"));
    say(kSpectator, "5|");
    say("b", stone(2, "A2"));
    say("w", stone(2, "H8"));
    EXPECT_FALSE(scene().getMessageLayer()->isVisible());
    say("b", "3|");
    say("b", "3|");
    say("w", stone(2, "H9"));
    EXPECT_EQ(gameManager()._vecViewGibo, points("H8 H9"));

    server.sendFrame(R"({"a":13,"i":"gone"})");
    awaitSockets(0);
    EXPECT_TRUE(showsMessage("MSG_EXIT_ACTIVE_USER"));
}

}  // namespace
