// The game scene's own checks on what arrives online. No link is open, so what it sends goes nowhere.

#include <algorithm>
#include <string>

#include "engine/scene/Sprite.h"
#include "game/overlays/gameControlLayer.h"
#include "game/overlays/rcvDrawBtnLayer.h"
#include "game/panels/panelUser.h"
#include "online/api/commonSvrMgr.h"
#include "online/match/gameCenterMpSvr.h"
#include "support/game/PlayTest.h"

using namespace GAMERESULT;
using namespace KIVO;

namespace {

gameCenterMpSvr& match() {
    return *gameCenterMpSvr::getInstance();
}

class OnlineScene : public PlayTest {
protected:
    // A derived fixture overrides this to open its own window, so that each test starts just one
    // game.
    void SetUp() override { open(kDefaultWindow); }

    /// The opponent has black.
    void open(engine::Size window) {
        start(window);
        // The opponent's id and my colour are set before startGame, so that they stand when the
        // scene begins. With white for me, the opponent makes move 1.
        match()._opInfo.id = "them";
        match()._bPlayWhite = true;
        startGame(TGAME_ONLINE);
        advance(4);
    }

    static void receive(int command) { scene().receivePacketCmd(command); }
};

TEST_F(OnlineScene, AMoveCountsOnTheBoardInTurnWithTheNextNumberWhileTheGameRuns) {
    // Each refused move breaks one rule: column 15 is off the board, NO_POS is no point, and
    // number 2 comes while 1 is due. After the centre is taken, the next 2 has the right number
    // but it is my turn. My own I9 then makes 3 the opponent's, refused once for the occupied
    // point and once because the game is over.
    scene().putDolOnlineOp(1, {15, 0});
    scene().putDolOnlineOp(1, NO_POS);
    scene().putDolOnlineOp(2, {0, 0});
    scene().putDolOnlineOp(1, CENTER_POS);
    scene().putDolOnlineOp(2, {0, 0});
    put({8, 8});
    scene().putDolOnlineOp(3, {8, 8});
    scene().giveup();
    scene().putDolOnlineOp(3, {0, 0});
    EXPECT_EQ(board().getMoves(), points("H8 I9"));
}

TEST_F(OnlineScene, BothSidesChangesComeFromTheRatingsBeforeTheGame) {
    constexpr int kRating = 11000;
    gameManager().MyOnlineGameData.rating = kRating;
    match()._opGameData.rating = kRating;
    scene().putDolOnlineOp(1, CENTER_POS);
    receive(PACKET_GIVE_UP);
    ASSERT_EQ(scene().getMyResult(), TRESULT_WIN);

    // Both expected changes start from kRating. If the second were reckoned from a rating that the
    // first had already changed, the two sides would no longer be judged by the same pair of
    // numbers.
    const int mine = GameManager::getAddRate(1, kRating, kRating);
    const int theirs = GameManager::getAddRate(-1, kRating, kRating);
    EXPECT_EQ(scene().getBottomPanel()->getRatingChange(), mine);
    EXPECT_EQ(scene().getTopPanel()->getRatingChange(), theirs);
    EXPECT_EQ(gameManager().MyOnlineGameData.rating, kRating + mine);
    EXPECT_EQ(match()._opGameData.rating, kRating + theirs);
}

TEST_F(OnlineScene, AnAcceptanceNeedsMyOpenOffer) {
    // No offer is open here, so the acceptance does nothing. The rejection below closes my first
    // offer, and the acceptance that follows it must not revive it; only the second requestDraw
    // makes one count.
    receive(PACKET_DRAW_ACCEPT);
    scene().requestDraw();
    receive(PACKET_DRAW_REJECT);
    EXPECT_TRUE(seesKey("MSG_OP_REJECT_DRAW"));
    receive(PACKET_DRAW_ACCEPT);
    EXPECT_FALSE(scene().isGameOver());

    scene().requestDraw();
    receive(PACKET_DRAW_ACCEPT);
    EXPECT_EQ(scene().getMyResult(), TRESULT_DRAW);
}

TEST_F(OnlineScene, TheOpponentsRematchRequestCountsOnceAfterTheEnd) {
    const gameScene* first = &scene();
    scene().putDolOnlineOp(1, CENTER_POS);
    for (int command : {PACKET_REMATCH, PACKET_REMATCH, PACKET_GIVE_UP, PACKET_REMATCH, PACKET_REMATCH})
        receive(command);
    ASSERT_EQ(&scene(), first);
    EXPECT_EQ(scene().getMyResult(), TRESULT_WIN);
    EXPECT_TRUE(seesKey("MSG_OP_REQ_REMATCH"));

    waitForResultButtons();
    tapButton(woodTextButton::REMATCH);
    advance(0.2);
    EXPECT_EQ(gameManager()._nMyDolType, DOL_BLACK);
    EXPECT_FALSE(scene().isGameOver());
    EXPECT_FALSE(driver->findNamed("services.banner"));
}

TEST_F(OnlineScene, LeavingBeforeTheFirstStoneCancelsAndTheBannerComesBack) {
    EXPECT_FALSE(driver->findNamed("services.banner"));
    receive(PACKET_DRAW_REQUEST);
    // No stone lies yet, so the time-out cancels the game instead of giving anyone a win. A draw
    // offer is still open at that moment.
    receive(PACKET_TIME_OUT);
    EXPECT_EQ(scene().getMyResult(), TRESULT_CANCEL);
    EXPECT_TRUE(seesKey("MSG_GAME_CANCEL"));
    receive(PACKET_DRAW_REQUEST);
    // Covers both offers: the one that stood when the game ended and the one that came afterwards.
    EXPECT_FALSE(driver->find<rcvDrawBtnLayer>());

    waitForResultButtons();
    tapButton(woodTextButton::EXIT);
    waitForMenu();
    EXPECT_TRUE(driver->findNamed("services.banner"));
}

class OnlineSceneOnALowScreen : public OnlineScene {
protected:
    void SetUp() override { open({640, 960}); }
};

TEST_F(OnlineSceneOnALowScreen, ADrawOfferClosesTheMenuSoThatItsBarCoversNoButton) {
    scene().onClickMenuBtn();
    ASSERT_TRUE(driver->find<gameControlLayer>());
    receive(PACKET_DRAW_REQUEST);
    const rcvDrawBtnLayer* answer = driver->find<rcvDrawBtnLayer>();
    ASSERT_TRUE(answer);
    // Looks at every button outside the answer layer. Had the menu stayed open, a button of its
    // bar would meet the answer's bounds on this low window.
    for (const spriteButton* button : driver->findAll<spriteButton>()) {
        // The menu's backdrop is an imageless button, and lies under everything.
        if (answer->encloses(button) || !button->getFace()) continue;
        EXPECT_TRUE(button->worldBounds().intersection(answer->worldBounds()).isEmpty())
            << button->getFace()->frameName() << " lies under the answer";
    }
    tapButton(woodTextButton::REJECT);
    EXPECT_FALSE(driver->find<rcvDrawBtnLayer>());
}

TEST_F(OnlineScene, ABrokenLinkLosesAndOffersNoRematch) {
    scene().putDolOnlineOp(1, CENTER_POS);
    scene().disconnected();
    // The opponent's exit reported after the broken link must not turn the loss into a win: the
    // first ending stands.
    scene().opPlayerExit();
    EXPECT_EQ(scene().getMyResult(), TRESULT_LOSE);
    EXPECT_FALSE(findButton(woodTextButton::REMATCH));
    EXPECT_TRUE(findButton(woodTextButton::REVIEW));
}

/// The moves from the third on that bring the watched game ("H8 I9") to `stones` stones with no winner. A
/// point is black where 2x - y is 2 or 3 (mod 4): along every line no four points in a row hold three of one
/// colour, so nobody makes a five and black never a forbidden shape. N14, where the watch goes on, stays
/// free.
std::string movesWithoutWinnerUpTo(int stones) {
    const std::vector<POS> skipped = points("H8 I9 N14");
    std::vector<POS> black, white;
    // The added 4 * BOARD_SIZE keeps the left side of % from being negative, since C++ would give
    // a negative remainder. For A15, x = 0 and y = 14: -14 + 60 = 46, and 46 % 4 = 2, which is
    // black. The two stones that already lie fit the pattern too: H8 gives 7 % 4 = 3, black, and
    // I9 gives 8 % 4 = 0, white.
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            if (std::ranges::find(skipped, POS(x, y)) != skipped.end()) continue;
            ((2 * x - y + 4 * BOARD_SIZE) % 4 >= 2 ? black : white).emplace_back(x, y);
        }
    }
    std::string moves;
    // Two stones already lie, and the third move is black's, so even indexes take from black and
    // odd ones from white: the record begins "B1 A1 D1 C1". If a colour ran out of points, at()
    // would throw rather than read past the end.
    for (int index = 0; index < stones - 2; ++index) {
        const POS pos = (index % 2 == 0 ? black : white).at(index / 2);
        moves += static_cast<char>('A' + pos.x) + std::to_string(pos.y + 1) + ' ';
    }
    return moves;
}

class WatchedScene : public PlayTest {
protected:
    void SetUp() override {
        start();
        watch();
    }

    /// The game of "one", who has black, and "two", after H8 I9.
    void watch() {
        // The list is replaced and its only entry selected before the game starts, because the
        // watch opens on the selected game. Calling this again gives a fresh game, whatever became
        // of the last one.
        commonSvrMgr& server = *commonSvrMgr::getInstance();
        server._vecOnlineGame = {
            {.user1Id = "one", .user2Id = "two", .blackIdx = 0, .moves = recordOf("H8 I9")}};
        server._nSelectedGame = 0;
        startGame(TGAME_WATCH);
    }

    static void move(const char* sender, int number, POS pos) {
        // putDolOnlineOp takes no sender; the scene learns it from the match, so it has to be set
        // first. It also stays set, and a later direct call counts as coming from the same player.
        match()._strSenderId = sender;
        scene().putDolOnlineOp(number, pos);
    }
    static void move(const char* sender, int number, std::string_view point) {
        move(sender, number, points(point).at(0));
    }

    static const SONLINE_GAME& game() { return *commonSvrMgr::getInstance()->getSelectedGame(); }
    static void receive(const char* sender, int command) {
        match()._strSenderId = sender;
        scene().receivePacketCmd(command);
    }
};

TEST_F(WatchedScene, MovesWaitWhileIExploreAVariation) {
    match()._strSenderId = "one";
    scene().putDolOnlineOp(3, {9, 7});
    // F6 is my own variation on top of J8. Move 4 arrives meanwhile and is held back, until
    // playAll drops F6 and shows the real record with K9.
    tapPoint({5, 5});
    match()._strSenderId = "two";
    scene().putDolOnlineOp(4, {10, 8});
    EXPECT_EQ(board().getMoves(), points("H8 I9 J8 F6"));
    scene().playAll();
    EXPECT_EQ(board().getMoves(), points("H8 I9 J8 K9"));

    // Four stones lie, so 5 is due. Number 6 leaves a gap: the watch reports the end and places
    // nothing.
    scene().putDolOnlineOp(6, {0, 0});
    EXPECT_TRUE(seesKey("MSG_GAME_FINIFHED"));
    EXPECT_EQ(board().getDolCnt(), 4);
}

TEST_F(WatchedScene, ARematchNeedsBothPlayersOrAFirstMove) {
    receive("one", PACKET_GIVE_UP);
    EXPECT_TRUE(seesKey("MSG_WHITE_WIN_GIVEUP"));
    receive("one", PACKET_REMATCH);
    // Asking twice does not stand in for the other player, so both stones still lie.
    receive("one", PACKET_REMATCH);
    EXPECT_EQ(board().getDolCnt(), 2);
    receive("two", PACKET_REMATCH);
    EXPECT_EQ(board().getDolCnt(), 0);
    EXPECT_EQ(game().blackIdx, 1);

    // The sender is still "two", who has black after the swap. Number 1 from "one" is then
    // refused, as this game is running; after the give-up the same move starts the next game
    // without any request.
    scene().putDolOnlineOp(1, CENTER_POS);
    move("one", 1, "D4");
    EXPECT_EQ(board().getMoves(), points("H8"));
    receive("two", PACKET_GIVE_UP);
    move("one", 1, "D4");
    EXPECT_EQ(board().getMoves(), points("D4"));
    EXPECT_EQ(game().blackIdx, 0);
    EXPECT_EQ(game().gameNo, 2);
}

TEST_F(WatchedScene, AFirstMoveBeginsAnotherGameOnlyOnceThisOneHasEnded) {
    const struct {
        const char* ending;
        /// Played from the third move on, "one" first.
        std::string moves;
        // Sent in this order, after all the moves.
        std::vector<std::pair<const char*, int>> commands;
        bool over;
        // Whether the draw message appears. It stays false where a five had already ended the game
        // before the agreement.
        bool drawn = false;
    } cases[] = {
        {"none", "", {}, false},
        {"a four", "G8 A1 I8 A2 J8", {}, false},
        {"a rematch that one player asks for", "", {{"one", PACKET_REMATCH}}, false},
        {"an acceptance of no offer", "", {{"two", PACKET_DRAW_ACCEPT}}, false},
        {"an acceptance of one's own offer",
         "",
         {{"one", PACKET_DRAW_REQUEST}, {"one", PACKET_DRAW_ACCEPT}},
         false},
        {"an acceptance of a declined offer",
         "",
         {{"one", PACKET_DRAW_REQUEST}, {"two", PACKET_DRAW_REJECT}, {"two", PACKET_DRAW_ACCEPT}},
         false},
        {"an acceptance of a declined offer while the own one stands",
         "",
         {{"one", PACKET_DRAW_REQUEST},
          {"two", PACKET_DRAW_REQUEST},
          {"two", PACKET_DRAW_REJECT},
          {"two", PACKET_DRAW_ACCEPT}},
         false},
        {"a stone short of a full game", movesWithoutWinnerUpTo(gameScene::DRAW_DOL_CNT - 1), {}, false},
        {"a five", "G8 A1 I8 A2 J8 A3 K8", {}, true},
        {"a five, and then an acceptance of an offer",
         "G8 A1 I8 A2 J8 A3 K8",
         {{"two", PACKET_DRAW_REQUEST}, {"one", PACKET_DRAW_ACCEPT}},
         true},
        {"a full game", movesWithoutWinnerUpTo(gameScene::DRAW_DOL_CNT), {}, true},
        {"the clock", "", {{"two", PACKET_TIME_OUT}}, true},
        {"a give-up", "", {{"one", PACKET_GIVE_UP}}, true},
        {"the clock, in mid-game", "G8", {{"two", PACKET_TIME_OUT}}, true},
        {"a give-up, in mid-game", "G8 A1", {{"one", PACKET_GIVE_UP}}, true},
        {"an agreed draw", "", {{"one", PACKET_DRAW_REQUEST}, {"two", PACKET_DRAW_ACCEPT}}, true, true},
        {"an agreed draw, in mid-game",
         "G8 A1",
         {{"two", PACKET_DRAW_REQUEST}, {"one", PACKET_DRAW_ACCEPT}},
         true,
         true},
        {"a draw that the later of two offerers accepts",
         "",
         {{"one", PACKET_DRAW_REQUEST}, {"two", PACKET_DRAW_REQUEST}, {"two", PACKET_DRAW_ACCEPT}},
         true,
         true},
        {"a draw that the earlier of two offerers accepts",
         "",
         {{"one", PACKET_DRAW_REQUEST}, {"two", PACKET_DRAW_REQUEST}, {"one", PACKET_DRAW_ACCEPT}},
         true,
         true},
    };
    for (const auto& each : cases) {
        watch();
        const std::vector<POS> played = points(each.moves);
        // "one" has black and made move 1, so the even indexes are black's. Index 0 is move 3.
        for (std::size_t index = 0; index < played.size(); ++index) {
            move(index % 2 == 0 ? "one" : "two", static_cast<int>(index) + 3, played[index]);
        }
        ASSERT_EQ(board().getDolCnt(), std::ssize(played) + 2) << each.ending << ": a move was refused";
        for (const auto& [sender, command] : each.commands) receive(sender, command);
        EXPECT_EQ(seesKey("MSG_DRAW_ACCEPT"), each.drawn) << each.ending;
        const std::vector<POS> before = board().getMoves();
        // The regular next move: after "G8 A1" it comes from "one" with number 5.
        const auto moveOn = [&] {
            move(played.size() % 2 == 0 ? "one" : "two", static_cast<int>(played.size()) + 3, "N14");
        };

        if (each.over) {
            // The late move has to come before the new game, since O15 clears the board that it is
            // compared with. O15 comes from "two", who has black in the next game.
            moveOn();
            EXPECT_EQ(board().getMoves(), before) << each.ending << ": a move after the end is drawn";
            EXPECT_EQ(gameManager()._vecViewGibo, before)
                << each.ending << ": a move after the end is listed";
            move("two", 1, "O15");
            EXPECT_EQ(board().getMoves(), points("O15")) << each.ending;
            EXPECT_TRUE(seesKey("MSG_START_REMATCH")) << each.ending;
        } else {
            move("two", 1, "O15");
            EXPECT_EQ(board().getMoves(), before) << each.ending;
            EXPECT_FALSE(seesKey("MSG_START_REMATCH")) << each.ending;
            // Sent after the refused first move, to show that the refusal did not disturb the
            // running game.
            moveOn();
            EXPECT_EQ(board().getDolCnt(), std::ssize(before) + 1) << each.ending << ": the watch goes on";
        }
    }
}

}  // namespace
