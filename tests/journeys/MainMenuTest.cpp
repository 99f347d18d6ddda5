/*
 * Exercises the main menu: the first start, the rules, the tabs and their records, the room
 * keypad, the back key and the network warnings. Tests tap frames or texts and judge by what is
 * shown, by the sounds heard and by the global game state. The fixture's own tap helpers let
 * movement finish, while taps made directly on the driver return at once, and the tests of quick
 * taps depend on that difference.
 */
#include "game/data/moreDataMgr.h"
#include "game/overlays/matchingLayer.h"
#include "game/scene/gameScene.h"
#include "game/startup/introScene.h"
#include "game/startup/mainScene.h"
#include "screens/menu/mainBody1AI.h"
#include "screens/menu/mainBody2Online.h"
#include "screens/menu/mainBody5Setting.h"
#include "screens/popups/helpPopup.h"
#include "screens/popups/inputNumberPopup.h"
#include "support/game/GameTest.h"
#include "ui_toolkit/Texts.h"
#include "ui_toolkit/popup/alertBox.h"

namespace {

class MainMenuTest : public GameTest {
protected:
    // A positive distance moves to the right, towards the previous page, and a negative one to the
    // next.
    void swipe(float distance) {
        const engine::Point from = engine::designSize().center();
        driver->drag(from, from + engine::Point(distance, 0));
        settle();
    }
    void typeKeys(std::string_view digits) {
        for (const char digit : digits) driver->tapText({&digit, 1});
    }
};

TEST_F(MainMenuTest, TheFirstStartBlocksTheMenuUntilTheRulesAreShownAndOnlyOnce) {
    prepareServices();
    // The steps of a start are taken singly here, because the account has to exist before the
    // launch.
    services->games().createAccount();
    launch();
    EXPECT_TRUE(shows<introScene>());
    ASSERT_TRUE(driver->advanceUntil([this] { return shows<mainScene>(); }));
    EXPECT_TRUE(isMusicPlaying());

    // The tap falls in the time before the rules appear. It must neither change the page nor bring
    // the rules up early.
    tapFrame("main_tab_online");
    EXPECT_FALSE(shows<mainBody2Online>());
    EXPECT_FALSE(shows<helpPopup>());
    advance(1);
    EXPECT_TRUE(seesKey("HELP_MSG_0"));
    tapFrame("btn_close");
    tapFrame("main_tab_online");
    EXPECT_TRUE(shows<mainBody2Online>());

    quit();
    // Launches again with the same services, so the program can tell that the rules have been
    // shown.
    launch();
    waitForMenu();
    advance(1);
    EXPECT_FALSE(shows<helpPopup>());
}

TEST_F(MainMenuTest, TheRulesAreTurnedByArrowsAndSwipes) {
    start();
    tapFrame("btn_help");
    swipe(200);
    // The first page has none before it, and 20 points are too short to turn one, so the counter
    // stays at 1/3. One point more is enough below.
    swipe(-20);
    EXPECT_TRUE(driver->sees("1/3"));
    EXPECT_FALSE(heard("fx_scroll"));
    EXPECT_FALSE(heard("fx_putdol"));

    swipe(-21);
    EXPECT_TRUE(heard("fx_scroll"));
    EXPECT_TRUE(seesKey("HELP_MSG_1"));
    EXPECT_FALSE(seesKey("HELP_MSG_0"));

    const engine::Point counter = driver->findText("2/3")->worldBounds().center();
    const engine::Point toArrow{135, 0};
    driver->tap(counter + toArrow);
    // The first tap leads from page 2 to 3, and the second finds no further page. The left arrow
    // and the swipe then go back over 2 to 1.
    driver->tap(counter + toArrow);
    EXPECT_TRUE(driver->sees("3/3"));
    driver->tap(counter - toArrow);
    swipe(200);
    EXPECT_TRUE(seesKey("HELP_MSG_0"));

    // The open rules cover the menu, so the tab must not react.
    tapFrame("main_tab_setting");
    EXPECT_FALSE(shows<mainBody5Setting>());
}

TEST_F(MainMenuTest, RulesThatMustBeReadOfferTheCloseButtonFromTheLastPageOn) {
    start();
    helpPopup::create(false);
    swipe(-200);
    EXPECT_FALSE(driver->findFrame("btn_close"));
    swipe(-200);
    // Back on page 2, which had no button the first time. Having reached the last page once is
    // enough to keep it.
    swipe(200);
    EXPECT_TRUE(driver->findFrame("btn_close"));
}

TEST_F(MainMenuTest, PagesSlideInFromTheirSideAndQuickTapsLeaveOneInPlace) {
    start();
    const engine::Point rest = driver->find<mainBody1AI>()->position();
    // Not settled, so the page is caught on its way in. It comes from the right, and the online
    // page then comes from the left.
    driver->tapFrame("main_tab_setting");
    EXPECT_GT(driver->find<mainBody5Setting>()->position().x, 0);
    driver->tapFrame("main_tab_online");
    EXPECT_LT(driver->find<mainBody2Online>()->position().x, 0);
    tapFrame("main_tab_setting");

    ASSERT_EQ(driver->findAll<mainBodyBase>().size(), 1u);
    EXPECT_LT(driver->find<mainBody5Setting>()->position().distanceTo(rest), 0.01);
    EXPECT_TRUE(seesKey("MAIN_TITLE_4"));
}

TEST_F(MainMenuTest, LevelAndTabSurviveARestart) {
    start();
    EXPECT_TRUE(seesKey("AI_NICKNAME_06"));
    // Levels are shown from 1 but their names count from 0, so level 3 has AI_NICKNAME_02.
    tapText("3");
    EXPECT_TRUE(heard("fx_ai_level"));
    EXPECT_FALSE(seesKey("AI_NICKNAME_06"));
    restart();
    EXPECT_TRUE(seesKey("AI_NICKNAME_02"));

    tapFrame("main_tab_online");
    restart();
    EXPECT_TRUE(shows<mainBody2Online>());
    EXPECT_TRUE(seesKey("MAIN_TITLE_1"));
}

TEST_F(MainMenuTest, EachPageShowsItsOwnRecordAlsoAfterQuickTaps) {
    start();
    // Index 1 is the level shown as 2. Only totals and black's share are stored, so white's line
    // is the difference: 9 - 6 wins, 5 - 1 losses and 2 - 0 draws give 3, 4, 2.
    gameManager().aiGameData[1] = {.wins = 9, .losses = 5, .draws = 2, .blackWins = 6, .blackLosses = 1};
    gameManager().MyOnlineGameData = {.rank = 12345, .wins = 70};

    driver->tapText("2");
    driver->tapFrame("main_tab_online");
    tapFrame("main_tab_ai");
    for (const GameResult result : {GameResult{9, 5, 2}, {6, 1, 0}, {3, 4, 2}}) {
        EXPECT_TRUE(driver->findText(GameManager::getResultStr(result)));
    }
    tapFrame("main_tab_online");
    EXPECT_TRUE(driver->findText(GameManager::getResultStr({70, 0, 0})));
    EXPECT_TRUE(driver->findText("12,345"));
}

TEST_F(MainMenuTest, TheRankKeepsItsSizeUpTo200PointsAndIsShrunkBeyond) {
    start();
    gameManager().MyOnlineGameData = {.rank = 1234567890};
    tapFrame("main_tab_online");
    const engine::Node* rank = driver->findText("1,234,567,890");
    ASSERT_TRUE(rank);
    EXPECT_NEAR(rank->bounds().width, 200, 0.01);

    gameManager().MyOnlineGameData = {.rank = 7};
    driver->find<mainScene>()->changeGCInfo();
    // The label is looked up again, since the one found above showed the old rank.
    rank = driver->findText("7");
    ASSERT_TRUE(rank);
    EXPECT_FLOAT_EQ(rank->scale().x, 1);
}

TEST_F(MainMenuTest, TheComputerPageOffersRecordsOnlyWhenItHasSomeOfItsOwn) {
    start();
    EXPECT_FALSE(seesKey("BTN_TEXT_RECORD"));
    moreDataMgr::getInstance()->addGameResultAI({}, true);
    // The restart comes up on the online tab, so the computer page is built anew when its tab is
    // tapped.
    tapFrame("main_tab_online");
    restart();
    tapFrame("main_tab_ai");
    EXPECT_TRUE(driver->findFrame("btn_over_record"));
}

TEST_F(MainMenuTest, TheBackKeyClosesAPopupAndThenAsksWhetherToQuit) {
    start();
    tapFrame("btn_help");
    goBack();
    EXPECT_FALSE(shows<popupBase>());

    goBack();
    EXPECT_TRUE(seesKey("alarm_msg_exit_game"));
    choose("BTN_TEXT_NO");
    EXPECT_FALSE(shows<alertBox>());
    EXPECT_FALSE(driver->director().isQuitting());

    goBack();
    choose("BTN_TEXT_YES");
    EXPECT_TRUE(driver->director().isQuitting());
}

TEST_F(MainMenuTest, OnlineActionsSayThatTheyNeedTheNetwork) {
    javaHelper.setNetworkAvailable(false);
    start();
    tapFrame("main_tab_online");
    for (const char* action : {"BTN_TEXT_AUTO_MATCH", "BTN_TEXT_CHANNEL", "BTN_TEXT_WATCH", "Rank"}) {
        SCOPED_TRACE(action);
        choose(action);
        EXPECT_TRUE(seesKey("alert_msg_needs_network"));
        choose("BTN_TEXT_OK");
        // No popup may stay open, as the next round taps another button on the same page.
        EXPECT_FALSE(shows<popupBase>() || shows<matchingLayer>());
        ASSERT_TRUE(shows<mainBody2Online>());
    }
}

TEST_F(MainMenuTest, TheKeypadTakesARoomOfThreeDigits) {
    startServer();
    start();
    tapFrame("main_tab_online");
    choose("BTN_TEXT_CHANNEL");
    // A leading zero is ignored without a sound, so the field stays empty. The zero in 470 is
    // accepted, and the fourth digit is refused with a sound.
    typeKeys("0");
    EXPECT_TRUE(driver->findText("_"));
    typeKeys("470");
    EXPECT_FALSE(heard("fx_not_input"));
    typeKeys("1");
    EXPECT_TRUE(heard("fx_not_input"));

    tapFrame("kbback_img");
    choose("BTN_TEXT_OK");
    // Two digits are not enough: the popup stays open with its 47, and the 9 below completes 479.
    EXPECT_TRUE(driver->findText("47"));

    typeKeys("9");
    javaHelper.setNetworkAvailable(false);
    choose("BTN_TEXT_OK");
    EXPECT_TRUE(seesKey("alert_msg_needs_network"));
    // Closes the warning only. The keypad keeps its number, so the player need not type it again.
    goBack();
    EXPECT_TRUE(driver->findText("479"));

    javaHelper.setNetworkAvailable(true);
    choose("BTN_TEXT_OK");
    EXPECT_FALSE(shows<inputNumberPopup>());
    EXPECT_TRUE(shows<matchingLayer>());
}

TEST_F(MainMenuTest, TheKeypadHandsOverAQuizNumberWithinItsRange) {
    start();
    int chosen = 0;
    // The callback writes to a local variable, so the popup must be gone before the test returns,
    // which the last line checks.
    inputNumberPopup::create(TGAME_QUIZ, 1, 7)->_fnResult = [&](int number) { chosen = number; };
    settle();
    typeKeys("87");
    choose("BTN_TEXT_OK");
    // With a range of 1 to 7, typing 8 and then 7 must hand over 7, and neither 8 nor 87.
    EXPECT_EQ(chosen, 7);
    EXPECT_FALSE(shows<inputNumberPopup>());
}

TEST_F(MainMenuTest, TheFreeBoardPageHasNoTabButStartsItsGame) {
    start();
    gameManager().MainTabIdx = mainTabButton::TAB_FREE_BOARD;
    // No tab leads to this page, so its index is set by hand, and selecting a language builds the
    // menu again with it.
    selectLanguage("en");
    EXPECT_FALSE(driver->findFrame("main_tab_select"));
    tapFrame("char_01");
    EXPECT_TRUE(shows<gameScene>());
    EXPECT_EQ(gameManager()._nGameType, TGAME_FREE_BOARD);
}

}  // namespace
