/*
 * Follows a player's account from the sign-in dialog of the first start to a second start that
 * must remember it, and a rated result from the game to the leaderboard and back. The dialog's
 * text is also checked in four languages. Tests that want to meet the dialog call launch() and
 * waitForMenu() themselves.
 */
#include "_common/AppSettings.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "online/services/GameCenterManager.h"
#include "screens/popups/helpPopup.h"
#include "support/game/GameTest.h"
#include "ui_toolkit/Texts.h"

namespace {

using SignInJourney = GameTest;

TEST_F(SignInJourney, ANewPlayerAcceptsTheAccountAndFindsItOnTheMenu) {
    launch();
    waitForMenu();
    driver->screenshot("first_start_sign_in");
    driver->tap(driver->findNamed(services::Dialog::kAcceptName));
    advance(1);
    ASSERT_NE(driver->find<helpPopup>(), nullptr) << "the tap must not reach the help behind the dialog";
    const std::string name = myPlayerInfo().name;
    // With an empty name, looking for it on the menu below would prove nothing.
    ASSERT_NE(name, "");
    driver->back();
    advance(1);
    driver->screenshot("first_start_signed_in");
    EXPECT_TRUE(driver->sees(name));
    EXPECT_NE(driver->findNamed("services.banner"), nullptr);

    // The second start has to find the account already accepted: no dialog, but the same name.
    quit();
    launch();
    waitForMenu();
    EXPECT_EQ(driver->find<services::Dialog>(), nullptr);
    EXPECT_TRUE(driver->sees(name));
}

TEST_F(SignInJourney, ARatedResultReachesTheLeaderboard) {
    start();
    gameManager().MyOnlineGameData = {.rating = 12345, .wins = 3, .losses = 2, .draws = 1, .country = "kr"};
    gameManager().sendScoreRating();
    settle();

    // The score is read by a newly started game, so it must have outlived the one that sent it.
    restart();
    SCORE_SUMMARY summary;
    GameCenterManager::getInstance()->getScoreSummary(AppSettings::get().leaderboardId,
                                                      [&](const SCORE_SUMMARY& read) { summary = read; });
    // The callback writes to a local variable, so the reply has to arrive before the test ends.
    settle();
    // The metadata joins country, wins, losses and draws: "kr", 3, 2 and 1 give "kr_3_2_1".
    EXPECT_EQ(std::tie(summary.score, summary.metadata), std::tuple(12345u, "kr_3_2_1"));
}

/// The card of the first start speaks the device's language.
class FirstStartIn : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(FirstStartIn, OffersTheLocalAccount) {
    // Has to be set before the launch, as the card appears during the first start.
    javaHelper.profile().language = GetParam();
    launch();
    waitForMenu();
    ASSERT_NE(driver->findNamed(services::Dialog::kAcceptName), nullptr);
    EXPECT_TRUE(driver->sees(localized("SERVICE_SIGN_IN_BODY")));
    driver->screenshot(std::string("first_start_sign_in_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(, FirstStartIn, testing::Values("en", "de", "ru", "ja"));

}  // namespace
