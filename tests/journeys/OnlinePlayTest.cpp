// Real games in processes of their own, which meet on the real server over TLS.

#include <gtest/gtest.h>

#include <sstream>

#include "_common/text/StrUtil.h"
#include "engine/net/HttpTransfer.h"
#include "server/support/ServerProcess.h"
#include "support/game/Players.h"
#include "support/game/RemotePlayer.h"

namespace {

// The rating the players are expected to start from: after a rated game the winner must be above
// it and the loser below.
constexpr int kInitialRating = 11000;
// Black has the odd moves, H8 I8 J8 K8 L8, and completes five with the ninth, while white stands
// at four on the row above.
constexpr const char* kBlackMakesFive = "H8 H9 I8 I9 J8 J9 K8 K9 L8";
// An even number of moves, so black is to move again afterwards.
constexpr const char* kSixMoves = "H8 H9 I9 G7 I8 J8";

// Each test gets a data folder, a server and two players of its own. The helpers send text
// commands to the players and compare their replies; record holds the moves that both boards are
// expected to show.
class OnlinePlay : public testing::Test {
protected:
    RemotePlayer::Setup named(const std::string& name) const {
        return {name, server.apiPort(), server.roomPort(), folder.path()};
    }

    /// Waits for a new game on both screens, and for its opening animation.
    void awaitGame() {
        // Both players must have reached the new game before the colours are compared. The record
        // is emptied last, so the next play() starts with black, after a rematch too.
        for (RemotePlayer* player : {&anna, &ben}) {
            player->await("game", "running");
            (*player)("wait 2");
        }
        ASSERT_NE(anna("colour"), ben("colour"));
        record.clear();
    }

    void quickMatch() {
        anna("tap BTN_TEXT_AUTO_MATCH");
        ben("tap BTN_TEXT_AUTO_MATCH");
        awaitGame();
    }

    static void enterFriendRoom(RemotePlayer& player, const std::string& number) {
        player("tap BTN_TEXT_CHANNEL");
        player("dial " + number);
        player("tap BTN_TEXT_OK");
    }

    // Asks Anna for her colour at each call, so the result follows the current game. Keep the
    // reference where a test means the person, since a rematch can swap the colours.
    RemotePlayer& black() { return anna("colour") == "black" ? anna : ben; }
    RemotePlayer& white() { return anna("colour") == "black" ? ben : anna; }

    /// Plays on, and sees each move arrive.
    void play(const std::string& moves) {
        std::istringstream points(moves);
        // A move takes two characters in the record, so half its size is the number of moves: at
        // size 4 two have been played and black is next, at size 2 it is white's turn. As the
        // record outlives the call, a later play() goes on with the right side.
        for (std::string point; points >> point;) {
            (record.size() / 2 % 2 == 0 ? black() : white())("put " + point);
            record += recordOf(point);
            // Both boards must show the move before the next one is put; otherwise the other
            // player could be told to move before its turn has come.
            anna.await("board", record);
            ben.await("board", record);
        }
    }

    /// By the back key, since the menu button is covered during the opponent's turn.
    static void chooseInMenu(RemotePlayer& player, const std::string& key) {
        player("back");
        player("tap " + key);
    }

    static void expectMessage(RemotePlayer& player, const std::string& key) {
        player.await("message " + key);
    }

    static void chooseAfterGame(RemotePlayer& player, const std::string& key) {
        player("wait 4");
        player("tap " + key);
    }

    // Anna's tap is a request, which both sides see announced; Ben accepts by tapping the same
    // key. Ends in awaitGame(), so the record is empty again and the colours have to be asked for
    // anew.
    void rematch() {
        chooseAfterGame(anna, "BTN_TEXT_REMATCH");
        expectMessage(anna, "MSG_REQ_REMATCH");
        expectMessage(ben, "MSG_OP_REQ_REMATCH");
        chooseAfterGame(ben, "BTN_TEXT_REMATCH");
        awaitGame();
    }

    /// A player who has played one game, and is known to the server by no other means.
    void rankPlayer(const std::string& name, int rating) {
        // Sends two requests, which the shared UUID ties to one player. For Seed01 with 19999,
        // "UNM=Seed01" goes to changeName and then "D=0&L=0&W=1&RT=19999" to updateRating, each
        // with "&UUID=uuid-Seed01" appended.
        for (const std::string& form : {"UNM=" + name, StrUtil::format("D=0&L=0&W=1&RT=%d", rating)}) {
            const std::string endpoint = form.starts_with("UNM") ? "changeName" : "updateRating";
            const auto reply = engine::performTransfer(
                {engine::HttpMethod::Post,
                 StrUtil::format("https://localhost:%d/vendri/api/%s/", server.apiPort(), endpoint.c_str()),
                 form + "&UUID=uuid-" + name},
                {.caFile = folder.path("cert.pem")});
            ASSERT_TRUE(reply.succeeded) << endpoint << ": " << reply.error;
        }
    }

    // The order of these members matters: the server needs the folder's path, and the players need
    // the server's ports. Destruction runs the other way, so the players go first and the folder
    // last.
    TempFolder folder;
    test::ServerProcess server{{"--data-dir", folder.path(), "--api-port", "0", "--room-port", "0"}};
    RemotePlayer anna{named("Anna")};
    RemotePlayer ben{named("Ben")};
    std::string record;
};

TEST_F(OnlinePlay, AQuickMatchIsPlayedToFiveRatedRankedAndPlayedAgain) {
    quickMatch();
    EXPECT_EQ(anna("opponent"), "Ben");
    EXPECT_EQ(ben("opponent"), "Anna");
    // Bound before the rematch, because from then on black() returns the other player.
    RemotePlayer& winner = black();
    RemotePlayer& loser = white();

    play(kBlackMakesFive);
    EXPECT_EQ(winner("game"), "won");
    EXPECT_EQ(loser("game"), "lost");
    EXPECT_GT(std::stoi(winner("rating")), kInitialRating);
    EXPECT_LT(std::stoi(loser("rating")), kInitialRating);
    winner.await("rank", "1");

    rematch();
    // The colours have changed sides: the loser of the first game opens the second.
    EXPECT_EQ(&black(), &loser);
    play("H8");
    chooseInMenu(loser, "BTN_TEXT_RESIGN");
    EXPECT_EQ(loser("game"), "lost");
    winner.await("game", "won");
    expectMessage(winner, "MSG_GAME_WIN_OP_GIVEUP");
    loser.await("rank", "2");

    chooseAfterGame(loser, "BTN_TEXT_EXIT");
    expectMessage(winner, "MSG_OP_GAME_EXIT");
    chooseAfterGame(winner, "BTN_TEXT_REVIEW");
    // The record was emptied for the rematch, so the review must show its single move H8 and
    // nothing of the first game.
    EXPECT_EQ(winner("board"), record);

    loser("tap Rank");
    loser.await("reads Anna");
    loser.await("reads Ben");
}

TEST_F(OnlinePlay, FriendsMeetByNumberAndAgreeToADrawAtTheSecondOffer) {
    RemotePlayer stranger(named("Stranger"));
    // The stranger is already waiting under a neighbouring number when the friends arrive, and
    // must still be searching once they have met.
    enterFriendRoom(stranger, "346");
    enterFriendRoom(anna, "345");
    enterFriendRoom(ben, "345");
    awaitGame();
    EXPECT_EQ(anna("opponent"), "Ben");
    EXPECT_EQ(stranger("sees MSG_SEARCH_OP"), "1");

    play(kSixMoves);
    chooseInMenu(anna, "BTN_TEXT_REQ_DRAW");
    ben.await("sees BTN_TEXT_REJECT");
    ben("tap BTN_TEXT_REJECT");
    expectMessage(anna, "MSG_OP_REJECT_DRAW");
    // After the refusal the menu still offers to resign but no longer to draw. The second back
    // closes it again, so that play can go on.
    anna("back");
    EXPECT_EQ(anna("sees BTN_TEXT_RESIGN"), "1");
    EXPECT_EQ(anna("sees BTN_TEXT_REQ_DRAW"), "0");
    anna("back");

    // Six more moves, none of which makes a five, bring the draw offer back into the menu.
    play("F10 K10 F6 K6 G11 J5");
    chooseInMenu(anna, "BTN_TEXT_REQ_DRAW");
    ben.await("sees BTN_TEXT_ACCEPT");
    ben("tap BTN_TEXT_ACCEPT");
    EXPECT_EQ(ben("game"), "drawn");
    anna.await("game", "drawn");
}

TEST_F(OnlinePlay, DistantRatingsMeetAndAMinimisedWindowHoldsItsClockUntilItComesBack) {
    // Anna is 14000 above the initial rating and has searched for a while before Ben joins, so the
    // two meet in spite of the distance.
    anna("setRating 25000");
    anna("tap BTN_TEXT_AUTO_MATCH");
    anna("wait 15");
    ben("tap BTN_TEXT_AUTO_MATCH");
    awaitGame();
    EXPECT_EQ(anna("colour"), "white");

    // The background holds every frame: the move waits too.
    anna("minimize");
    ben("put H8");
    ben.await("board", recordOf("H8"));
    anna("wait 40");
    EXPECT_EQ(ben("game"), "running");
    anna("restore");
    anna.await("board", recordOf("H8"));
    // Her clock starts when the move reaches the restored window. The wait of 40 while minimised
    // does not count: the game still runs after 23 more and is lost by 25.
    anna("wait 23");
    EXPECT_EQ(anna("game"), "running");
    anna("wait 2");
    ben.await("game", "won");
    expectMessage(ben, "MSG_GAME_WIN_TIMEOUT");
    EXPECT_EQ(anna("game"), "lost");
}

TEST_F(OnlinePlay, AKilledOpponentLoses) {
    quickMatch();
    play("H8 H9");
    ben.kill();
    anna.await("game", "won");
    expectMessage(anna, "MSG_OP_GAME_EXIT");
    anna("wait 4");
    // With the opponent's process gone there is nobody to ask for a rematch, but the finished game
    // can still be reviewed.
    EXPECT_EQ(anna("sees BTN_TEXT_REMATCH"), "0");
    EXPECT_EQ(anna("sees BTN_TEXT_REVIEW"), "1");
}

TEST_F(OnlinePlay, AKilledServerEndsTheGameAndLeavesTheRestPlayable) {
    quickMatch();
    play("H8 H9");
    server.kill();
    anna.await("game", "lost");
    ben.await("game", "lost");

    // What needs the server must fail gently: the search goes on without a match and can be
    // closed, and the list of games to watch says that it is empty. A game against the computer
    // starts as usual.
    chooseAfterGame(anna, "BTN_TEXT_EXIT");
    anna("tap BTN_TEXT_AUTO_MATCH");
    anna("wait 15");
    EXPECT_EQ(anna("sees MSG_SEARCH_OP"), "1");
    anna("tapFrame btn_close");
    anna("tap BTN_TEXT_WATCH");
    anna.await("sees No record");
    anna("back");
    anna("tapFrame main_tab_ai");
    anna("tap BTN_TEXT_MATCH");
    EXPECT_EQ(anna("game"), "running");
}

TEST_F(OnlinePlay, ALateSpectatorCatchesUpBranchesAndSeesTheRematch) {
    RemotePlayer spectator(named("Cleo"));
    quickMatch();
    play("H8 H9");
    spectator("tap BTN_TEXT_WATCH");
    spectator.await("reads Anna");
    // Played while Cleo has just the list of games open, so on entering she has to receive all
    // four moves at once.
    play("I8 I9");
    spectator("tap BTN_TEXT_WATCH2");
    spectator.await("board", record);
    anna.await("spectators", "1");

    // Taken before J8 is added to the record. The branch is then H8 H9 I8 I9 G7 and the real game
    // H8 H9 I8 I9 J8: both have five moves, so the board has to be compared and not just the
    // count.
    const std::string variation = record + recordOf("G7");
    spectator("tapPoint G7");
    play("J8");
    spectator.await("listed", "5");
    EXPECT_EQ(spectator("board"), variation);
    // Going to the end leaves the branch and shows the live game again.
    spectator("tapNamed replay.end");
    EXPECT_EQ(spectator("board"), record);
    // Completes the moves of kBlackMakesFive, which ends the game and makes the rematch possible.
    play("J9 K8 K9 L8");
    spectator.await("board", record);

    rematch();
    expectMessage(spectator, "MSG_START_REMATCH");
    play("G7 H8");
    spectator.await("board", record);
    chooseInMenu(white(), "BTN_TEXT_RESIGN");
    expectMessage(spectator, "MSG_BLACK_WIN_GIVEUP");
    chooseAfterGame(ben, "BTN_TEXT_EXIT");
    expectMessage(spectator, "MSG_EXIT_ACTIVE_USER");
}

TEST_F(OnlinePlay, TheRankingIsReadPageByPage) {
    constexpr int kRanked = 60;
    // The ratings run from 19999 down to 19940, so the number in a name is also its place in the
    // ranking. Two digits keep one name from being part of another, as Seed5 would be of Seed50.
    for (int index = 1; index <= kRanked; ++index)
        rankPlayer(StrUtil::format("Seed%02d", index), 20000 - index);

    anna("tap Rank");
    anna.await("reads Seed01");
    anna("scroll 1000");
    anna.await("reads Seed50");
    // The first page ends at 50. The remaining ten come with the second, after which there is no
    // more to ask for.
    EXPECT_EQ(anna("reads Seed51"), "0");
    anna("tap More...");
    anna.await("reads Seed51");
    anna("scroll 1000");
    anna.await("reads Seed60");
    EXPECT_EQ(anna("sees More..."), "0");
}

TEST_F(OnlinePlay, AMatchRunsOverTheGameServicesToo) {
    // The server goes first, so the match and the moves cannot have travelled through it.
    server.kill();
    anna("matchOverServices 14");
    ben("matchOverServices 14");
    awaitGame();
    EXPECT_EQ(anna("opponent"), "Ben");
    play(kBlackMakesFive);
    EXPECT_EQ(black()("game"), "won");
    EXPECT_EQ(white()("game"), "lost");

    rematch();
    play("H8");
    ben("minimize");
    // Here a minimised window loses at once, whereas a game over the server is held until the
    // window comes back.
    EXPECT_EQ(ben("game"), "lost");
    anna.await("game", "won");
}

}  // namespace
