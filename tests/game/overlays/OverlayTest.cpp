/*
 * Drives the layers that lie over a game: menu, top bar, message line, opening animation, rank-up
 * and result buttons. Stones are laid out or the game is cancelled to reach a state, then buttons
 * are tapped or time is advanced. Several checks depend on when a layer goes away, because timers
 * and advertisements can outlast the scene that began them.
 */
#include <gmock/gmock.h>

#include "game/overlays/gameControlLayer.h"
#include "game/overlays/gameStartAniLayer.h"
#include "game/overlays/messageLayer.h"
#include "game/overlays/rankUpAniLayer.h"
#include "game/overlays/resultBtnLayer.h"
#include "game/panels/ingameLayerBase.h"
#include "game/startup/mainScene.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "online/match/gameCenterMpSvr.h"
#include "support/game/PlayTest.h"
#include "ui_toolkit/label/Labels.h"

using testing::ElementsAre;

namespace {

class Overlay : public PlayTest {
protected:
    void SetUp() override { start(); }

    /// An online game with nobody at the other end: nothing may be sent in it.
    void startOnlineGame() {
        // The opponent must be known before the game starts. Clearing this record later is how a
        // test makes the opponent leave.
        gameCenterMpSvr::getInstance()->_opInfo = {.id = "other", .name = "Other"};
        startGame(TGAME_ONLINE);
        advance(2);
    }

    /// Lays stones out without the scene's hearing of them.
    static void layOut(int stones) { area().resetGibo(points("A1 C1 E1 G1 I1 K1"), stones); }

    void cancelComputerGame() {
        // Cancelling has to follow the start at once: from five stones on, the menu offers
        // resigning instead.
        startComputerGame();
        tapInMenu(woodTextButton::CANCEL);
        waitForResultButtons();
    }

    /// The texts that a rank-up shows, one after the other.
    std::vector<std::string> watchRankUp(int from, int to) {
        // The layer removes itself when it has finished. The weak reference then turns empty and
        // ends the loop, and the limit of 600 frames stops a layer that stays.
        const engine::WeakRef<rankUpAniLayer> layer = driver->show(rankUpAniLayer::create(from, to));
        std::vector<std::string> shown;
        for (int frame = 0; layer && frame < 600; ++frame) {
            const LabelEx* label = driver->find<LabelEx>(layer);
            // A text is noted when it differs from the last one noted, so one that stands for many
            // frames is listed once.
            if (label && (shown.empty() || shown.back() != label->text())) shown.push_back(label->text());
            driver->frame();
        }
        EXPECT_FALSE(layer);
        return shown;
    }
};

TEST_F(Overlay, TheMenuOffersWhatTheStonesOnTheBoardAllow) {
    const auto offersWith = [&](int stones) {
        layOut(stones);
        driver->back();
        std::vector<woodTextButton::TBTN_TYPE> types;
        for (auto* button : driver->findAll<woodTextButton>(driver->find<gameControlLayer>()))
            types.push_back(button->getType());
        driver->tapFrame("btn_close");
        EXPECT_FALSE(driver->find<gameControlLayer>());
        return types;
    };
    startComputerGame();
    // Against the computer, cancelling gives way to resigning at the fifth stone. Online, a draw
    // is offered as well from the sixth, and a free board has neither.
    EXPECT_THAT(offersWith(4), ElementsAre(woodTextButton::CANCEL));
    EXPECT_THAT(offersWith(5), ElementsAre(woodTextButton::RESIGN));
    startOnlineGame();
    EXPECT_THAT(offersWith(5), ElementsAre(woodTextButton::RESIGN));
    EXPECT_THAT(offersWith(6), ElementsAre(woodTextButton::REQ_DRAW, woodTextButton::RESIGN));
    startGame(TGAME_FREE_BOARD);
    EXPECT_THAT(offersWith(6), ElementsAre());
}

TEST_F(Overlay, TheMenuBarHoldsItsTapsEvenWhereItHasNoButton) {
    startGame(TGAME_FREE_BOARD);
    driver->back();
    // The bar is found as the second parent of its close button. Its centre has no button, yet a
    // tap there must not count as one outside, which closes the menu.
    const engine::Rect bar = driver->findFrame("btn_close")->parent()->parent()->worldBounds();
    driver->tap(bar.center());
    EXPECT_TRUE(driver->find<gameControlLayer>());
    driver->tap(bar.center() + engine::Point{0, bar.height * 2});
    EXPECT_FALSE(driver->find<gameControlLayer>());
}

TEST_F(Overlay, TheTopBarOffersADrawFromTheThresholdOn) {
    startOnlineGame();
    ingameTopLayer* bar = driver->show(ingameTopLayer::create());
    for (const int stones : {5, 6}) {
        layOut(stones);
        // The stones were laid out behind the scene's back, so the bar has to be told to look at
        // the board again.
        bar->resetBtn();
        EXPECT_EQ(findButton(woodTextButton::REQ_DRAW)->isEnabled(), stones == 6);
    }
}

TEST_F(Overlay, AMessageStandsForItsTimeOrBlinksUntilItIsReplaced) {
    startGame(TGAME_FREE_BOARD);
    messageLayer& line = *scene().getMessageLayer();
    const auto timesSeen = [&](const char* text) {
        int seen = 0;
        // Ten looks, 0.2 seconds apart, cover two seconds. The look comes before the wait, so the
        // first is at time 0.
        for (int look = 0; look < 10; ++look, advance(0.2)) seen += driver->sees(text);
        return seen;
    };

    line.setMessage("steady", 3);
    EXPECT_EQ(timesSeen("steady"), 10);
    // A time of 0 means blinking without an end. The message before still had one of its three
    // seconds to run, and that timer expires during these looks.
    line.setMessage("blinking", 0);
    EXPECT_THAT(timesSeen("blinking"), testing::AllOf(testing::Gt(2), testing::Lt(8)));
    EXPECT_TRUE(line.isVisible()) << "the timer of the replaced text hid this one";

    line.setMessage("steady", 3);
    EXPECT_EQ(timesSeen("steady"), 10);
    // Two of the three seconds went by during the looks, so the line must hide within the one that
    // is left.
    EXPECT_TRUE(driver->advanceUntil([&] { return !line.isVisible(); }, 1.1));
}

TEST_F(Overlay, TheTimerOfAMessageOutlivesItsSceneHarmlessly) {
    startGame(TGAME_FREE_BOARD);
    scene().getMessageLayer()->setMessage("old", 1);
    startGame(TGAME_FREE_BOARD);
    advance(2);
    EXPECT_FALSE(driver->sees("old"));
}

TEST_F(Overlay, TheStartShowsBlackOnTheLeftAndHoldsPlayBack) {
    startGame(TGAME_AI);
    // The player has White here, so the computer, with Black, belongs on the left.
    ASSERT_EQ(gameManager()._nMyDolType, KIVO::DOL_WHITE);
    advance(1.2);
    driver->screenshot("start_animation");
    const float middle = engine::designSize().width / 2;
    EXPECT_LT(driver->findFrame("ai_flag")->worldBounds().right(), middle);
    EXPECT_GT(driver->findText(myPlayerInfo().getRealUserName(true))->worldBounds().x, middle);
    // The looks are at 1.7 and 2.1 seconds, so the animation ends between them.
    advance(0.5);
    EXPECT_TRUE(driver->find<gameStartAniLayer>());
    advance(0.4);
    EXPECT_FALSE(driver->find<gameStartAniLayer>());
}

TEST_F(Overlay, AGameCancelledDuringItsOpeningStaysWithoutAStone) {
    startGame(TGAME_AI);
    ASSERT_EQ(gameManager()._nMyDolType, KIVO::DOL_WHITE);
    // The opening is still running, and the computer, as Black, has the first move. The three
    // seconds after the cancel would give it time to play.
    advance(0.5);
    tapInMenu(woodTextButton::CANCEL);
    advance(3);
    EXPECT_EQ(scene().getMyResult(), GAMERESULT::TRESULT_CANCEL);
    EXPECT_EQ(board().getDolCnt(), 0);
}

TEST_F(Overlay, ARankUpCountsDownAndThenShowsTheGain) {
    // The numbers fit twelve equal steps, rounded down: from 120 to 95 a step is 25 / 12, or about
    // 2.08, so 117.9 shows as 117. From 11 to 10 the steps all round to 10, which leaves one text.
    // The gain comes last.
    EXPECT_THAT(watchRankUp(11, 10), ElementsAre("10", "1"));
    EXPECT_THAT(watchRankUp(120, 95), ElementsAre("117", "115", "113", "111", "109", "107", "105", "103",
                                                  "101", "99", "97", "95", "25"));
    // From 2500 to 1200 the first step is about 108.3, which gives 2,391. Just three of the texts
    // are checked.
    EXPECT_THAT(watchRankUp(2500, 1200), testing::IsSupersetOf({"2,391", "1,200", "1,300"}));
}

TEST_F(Overlay, OnlineTheReviewReplacesTheRematchWhenTheOpponentHasGone) {
    startOnlineGame();
    resultBtnLayer* buttons = driver->show(resultBtnLayer::create());
    EXPECT_TRUE(findButton(woodTextButton::REMATCH));
    EXPECT_FALSE(findButton(woodTextButton::REVIEW));
    gameCenterMpSvr::getInstance()->_opInfo.clear();
    // Clearing the opponent changes no button by itself. The layer has to be asked to set them
    // again.
    buttons->setBtnState();
    EXPECT_FALSE(findButton(woodTextButton::REMATCH));
    EXPECT_TRUE(findButton(woodTextButton::REVIEW));
}

TEST_F(Overlay, ARematchWaitsForItsAdvertisementAndCountsOnce) {
    cancelComputerGame();
    EXPECT_FALSE(findButton(woodTextButton::REVIEW)->isEnabled());
    makeAdvertisementsDue();
    // The advertisement hangs, so the second tap comes while the first is still waiting, and the
    // finished game must stay as it is.
    services->ads().setBehaviour(engine::Behaviour::Stall);
    tapButton(woodTextButton::REMATCH);
    tapButton(woodTextButton::REMATCH);
    advance(0.5);
    EXPECT_TRUE(scene().isGameOver());

    services->ads().setBehaviour(engine::Behaviour::Answer);
    advance(0.5);
    // The rematch begins when the advertisement is closed, not when it appears.
    driver->tap(driver->findNamed("services.close"));
    advance(0.5);
    EXPECT_FALSE(scene().isGameOver());
}

TEST_F(Overlay, AnAdvertisementThatOutlastsItsSceneLeadsNowhere) {
    cancelComputerGame();
    makeAdvertisementsDue();
    tapButton(woodTextButton::EXIT);
    advance(0.5);
    // A new game replaces the scene whose exit is waiting for the advertisement. Closing that
    // advertisement must not carry out the old exit and open the main scene.
    startGame(TGAME_FREE_BOARD);
    driver->tap(driver->findNamed("services.close"));
    advance(0.5);
    EXPECT_TRUE(gameScene::_this);
    EXPECT_FALSE(mainScene::_this);
}

}  // namespace
