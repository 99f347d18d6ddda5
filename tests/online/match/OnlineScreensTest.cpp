/*
 * Brings online play into its searching, playing and watching states, once for each display, and
 * inspects the layout in each. The test plays the server and the opponent, and each inspection
 * waits until a text of that state is visible.
 */
#include "online/match/ScriptedMatchTest.h"
#include "support/game/Layout.h"

namespace {

/// Walks through the screens of online play, and inspects their layout.
class OnlineScreens : public ScriptedMatchTest, public testing::WithParamInterface<Display> {
protected:
    void SetUp() override {
        startOnlinePage(GetParam().window);
        selectLanguage(GetParam().language);
    }

    /// Inspects the layout once the text of a key is on the screen.
    void shoot(const std::string& state, const char* key) {
        advance(0.3);
        EXPECT_TRUE(driver->advanceUntil([&] { return seesKey(key); })) << state;
        inspectLayout(*driver, "online_" + state, GetParam());
    }
};

TEST_P(OnlineScreens, Searching) {
    for (const char* hint : {"HELP_MSG_0", "HELP_MSG_1", "HELP_MSG_2"}) {
        tapKey("BTN_TEXT_AUTO_MATCH");
        shoot(hint, hint);
        driver->tapFrame("btn_close");
    }
    // Not every search shows a puzzle, so it is tried up to ten times, closing the previous search
    // first.
    for (int search = 0; search < 10 && !driver->find<badukBoard>(); ++search) {
        if (matchingLayer::_this) driver->tapFrame("btn_close");
        tapKey("BTN_TEXT_AUTO_MATCH");
    }
    shoot("puzzle", "MSG_SEARCH_OP");
}

TEST_P(OnlineScreens, Playing) {
    startMatch(KIVO::DOL_BLACK);
    play("H8 H9 I9 G7 I8 J8");
    shoot("play", "BTN_TEXT_PUT");
    driver->back();
    shoot("menu", "BTN_TEXT_REQ_DRAW");
    say(kOpponent, "6|");
    shoot("draw_offer", "MSG_OP_REQ_DRAW");
    // The opponent's offer takes the place of the open menu, so its resign button must be gone.
    EXPECT_FALSE(findButton(woodTextButton::RESIGN));
    driver->back();
    say(kOpponent, "5|");
    EXPECT_FALSE(findButton(woodTextButton::RESIGN));
    advance(0.4);
    shoot("banner", "MSG_GAME_WIN_OP_GIVEUP");
    waitForResultButtons();
    tapButton(woodTextButton::REMATCH);
    advance(1);
    shoot("result", "MSG_REQ_REMATCH");
}

TEST_P(OnlineScreens, Watching) {
    // The five points are H8, H9, I9, G7 and I8, which leaves the second player to move when the
    // time runs out.
    startWatching("2|7778886687");
    say("w", "4|");
    shoot("watch", "MSG_BLACK_WIN_TIMEOUT");
}

INSTANTIATE_TEST_SUITE_P(, OnlineScreens, testing::ValuesIn(displays()), nameOfDisplay);

}  // namespace
