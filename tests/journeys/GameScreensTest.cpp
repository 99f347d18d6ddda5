#include "online/match/gameCenterMpSvr.h"
#include "support/game/PlayTest.h"
#include "support/game/Screen.h"

namespace {

/// Walks through the game screen's states on each shape of window, and takes their screenshots.
class GameScreens : public PlayTest, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        start(GetParam().window);
        selectLanguage(GetParam().language);
    }

    void shoot(const std::string& state) {
        advance(0.25);
        driver->screenshot("game_" + state + "_" +
                           std::to_string(static_cast<int>(GetParam().window.height)));
    }

    /// At the least zoom, every point can be tapped without scrolling.
    static void expectTheWholeBoardInView() {
        const engine::Rect window = area().worldBounds();
        EXPECT_TRUE(window.contains(placeOf({0, 0})));
        EXPECT_TRUE(window.contains(placeOf({14, 14})));
    }
};

TEST_P(GameScreens, AgainstTheComputer) {
    takeBlack(1);
    startComputerGame(1);
    playOn(players::strong, [] { return board().getDolCnt() >= 8; });
    shoot("play");
    driver->back();
    shoot("menu");
    driver->back();
    playOn(players::strong, [this] { return seesKey("Black Wins"); });
    shoot("notice");
    playOn(players::strong);
    advance(0.5);
    shoot("banner");
    waitForResultButtons();
    shoot("result");
    expectTheWholeBoardInView();
    tapButton(woodTextButton::REVIEW);
    shoot("review");
}

TEST_P(GameScreens, Online) {
    gameCenterMpSvr::getInstance()->_opInfo = {.id = "them", .name = "Opponent"};
    gameCenterMpSvr::getInstance()->_bPlayWhite = true;
    gameManager().BoardScale = 1;
    startGame(TGAME_ONLINE);
    advance(4);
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
    ASSERT_TRUE(driver->waitUntil([] {
        return std::ranges::any_of(
            view().children(), [](const engine::Node* mark) { return mark->z() == badukBoard::Z_CANDIDATE; });
    }));
    shoot("free_analysis");
    expectTheWholeBoardInView();
}

INSTANTIATE_TEST_SUITE_P(Windows, GameScreens,
                         testing::Values(Screen{{640, 960}, "de"}, Screen{{720, 1280}, "en"},
                                         Screen{{1080, 2340}, "ru"}));

}  // namespace
