/*
 * Plays against the computer, online and on the free board on each display, and stops at chosen
 * states to inspect the layout. SetUp takes the window and the language from the display
 * parameter, and shoot lets the scene move on a little before the inspection. The tests share the
 * check that the board fits its area.
 */
#include "game/panels/panelUser.h"
#include "game/panels/userPicture.h"
#include "online/match/gameCenterMpSvr.h"
#include "support/game/Layout.h"
#include "support/game/PlayTest.h"

namespace {

/// Walks through the game screen's states on each display, and inspects their layout.
class GameScreens : public PlayTest, public testing::WithParamInterface<Display> {
protected:
    void SetUp() override {
        start(GetParam().window);
        selectLanguage(GetParam().language);
    }

    void shoot(const std::string& state) {
        advance(0.25);
        inspectLayout(*driver, "game_" + state, GetParam());
    }

    /// At the least zoom, every point can be tapped without scrolling.
    static void expectTheWholeBoardInView() {
        // These are opposite corners of the board, so the points between them are in view as well.
        const engine::Rect window = area().worldBounds();
        EXPECT_TRUE(window.contains(placeOf({0, 0})));
        EXPECT_TRUE(window.contains(placeOf({14, 14})));
    }
};

TEST_P(GameScreens, AgainstTheComputer) {
    takeBlack(1);
    startComputerGame(1);
    // Each playOn carries the same game further: to eight stones, to the win notice, and then to
    // its end.
    playOn(players::strong, [] { return board().getDolCnt() >= 8; });
    shoot("play");
    driver->tap(driver->find<userPicture>(scene().getBottomPanel()));
    shoot("statistics");
    // The first back closes the statistics, the second opens the menu, and the one after the
    // picture closes it.
    driver->back();
    driver->back();
    shoot("menu");
    driver->back();
    playOn(players::strong, [this] { return seesKey("Black Wins"); });
    shoot("notice");
    playOn(players::strong);
    advance(0.5);
    shoot("banner");
    waitForResultButtons();
    advance(0.5);
    shoot("result");
    scene().showRankingUp(1200, 1100);
    // Together with the 0.25 in shoot, the picture is taken 3.65 after the ranking begins to rise.
    advance(3.4);
    shoot("rank_up");
    advance(1);
    expectTheWholeBoardInView();
    tapButton(woodTextButton::REVIEW);
    shoot("review");
}

TEST_P(GameScreens, Online) {
    // The opponent and the colours are set before the game starts, and the other side's stone and
    // draw request are handed to the scene below.
    gameCenterMpSvr::getInstance()->_opInfo = {.id = "them", .name = "Opponent"};
    gameCenterMpSvr::getInstance()->_bPlayWhite = true;
    gameManager().BoardScale = 1;
    startGame(TGAME_ONLINE);
    advance(1);
    // A plain screenshot, without the wait and the inspection that shoot adds.
    driver->screenshot("game_start_" + GetParam().name());
    advance(3);
    scene().putDolOnlineOp(1, KIVO::CENTER_POS);
    scene().showSpectator(12);
    shoot("online");
    scene().receivePacketCmd(PACKET_DRAW_REQUEST);
    advance(0.5);
    shoot("draw_offer");
    expectTheWholeBoardInView();
}

TEST_P(GameScreens, FreeBoard) {
    gameManager().BoardScale = 1;
    startGame(TGAME_FREE_BOARD);
    for (KIVO::POS pos : points("H8 H9 I9 G7 I8 J8")) put(pos);
    ASSERT_TRUE(driver->waitUntil([] { return !marks(badukBoard::Z_CANDIDATE).empty(); }));
    shoot("free_analysis");
    expectTheWholeBoardInView();
}

INSTANTIATE_TEST_SUITE_P(, GameScreens, testing::ValuesIn(displays()), nameOfDisplay);

}  // namespace
