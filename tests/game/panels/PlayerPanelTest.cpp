/*
 * Checks the panels that show a player: rating, clock, name, picture, result and the popup with
 * statistics. Some tests create a panel alone after setting the game type and ratings by hand,
 * others start a game and tap the panels in it. Both kinds work on the shared game manager and
 * online opponent data, so what a test puts there decides what a panel shows. The last test
 * fetches a picture from a scripted server.
 */
#include "engine/ui/ScrollView.h"
#include "game/data/SGIBO_RECORD.h"
#include "game/panels/panelUser.h"
#include "game/panels/timeProgress.h"
#include "game/panels/userInfoPopup.h"
#include "game/panels/userPicture.h"
#include "online/match/gameCenterMpSvr.h"
#include "screens/popups/inputNicknamePopup.h"
#include "screens/shop/shopPopup.h"
#include "support/game/ScriptedGameTest.h"
#include "support/ui/EncodedPicture.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/display/spGameFinishAni.h"
#include "ui_toolkit/image/AsyncSprite.h"
#include "ui_toolkit/label/Labels.h"

using namespace GAMERESULT;

namespace {

class PlayerPanel : public PlayTest {
protected:
    void SetUp() override { start(); }

    // Returns a reference, so a test can set the opponent's rating as well as read it.
    static unsigned& opponentRating() { return gameCenterMpSvr::getInstance()->_opGameData.rating; }
    // Looks the clock up in the running scene and dereferences it, so a game with a bottom panel
    // must be on.
    timeProgress& myClock() { return *driver->find<timeProgress>(scene().getBottomPanel()); }

    /// Shows a node in a scene of its own.
    template <class T>
    T* showAlone(T* node) {
        // The old scene is replaced first, and a frame passes before the node is added. Searches
        // over the whole screen then can't find something from the game's earlier scene.
        driver->director().show(engine::create<engine::Scene>());
        driver->frame();
        node->setPosition({320, 500});
        return driver->show(node);
    }
};

TEST_F(PlayerPanel, TheRatingStaysWithinItsLimits) {
    struct Case {
        TGAME_TYPE type;
        unsigned mine;
        TRESULT result;
        int change;
    };
    constexpr int kOther = 12000;
    // Against the computer a win lifts the rating to 12000 at most: 11990 gains 10, and 15000
    // gains nothing but isn't pulled down. A loss there costs nothing. Online there is no such
    // ceiling, but 3050 loses just 50 because the rating stops at 3000.
    const Case cases[] = {
        {TGAME_AI, 11000, TRESULT_WIN, GameManager::getAddRate(1, 11000, kOther)},
        {TGAME_AI, 11990, TRESULT_WIN, 10},
        {TGAME_AI, 12000, TRESULT_WIN, 0},
        {TGAME_AI, 15000, TRESULT_WIN, 0},
        {TGAME_AI, 11000, TRESULT_LOSE, 0},
        {TGAME_AI, 11000, TRESULT_CANCEL, 0},
        {TGAME_ONLINE, 12000, TRESULT_WIN, GameManager::getAddRate(1, 12000, kOther)},
        {TGAME_ONLINE, 12000, TRESULT_LOSE, GameManager::getAddRate(-1, 12000, kOther)},
        {TGAME_ONLINE, 11000, TRESULT_DRAW, GameManager::getAddRate(0, 11000, kOther)},
        {TGAME_ONLINE, 3050, TRESULT_LOSE, -50},
        {TGAME_ONLINE, 12000, TRESULT_CANCEL, 0},
    };
    GameManager& game = gameManager();
    game.AiLevel = 1;
    for (const Case& c : cases) {
        // The distance from the start of the table is the case's index, which names the failing
        // case.
        SCOPED_TRACE(&c - cases);
        game._nGameType = c.type;
        game.MyOnlineGameData.rating = c.mine;
        // The case at the lower limit plays an equal opponent, the others one rated 12000.
        opponentRating() = c.mine < 4000 ? c.mine : kOther;
        const userGameData& statistics = *game.getGameResultStatusData(true, false);
        // The count is taken before the result, and the reference sees it change afterwards. A
        // cancelled game adds 0, any other result 1.
        const unsigned games = statistics.getTotalCnt();

        panelUser* panel = panelUser::create(panelUser::PANEL_MY_PLAYER);
        panel->setResult(c.result);
        EXPECT_EQ(panel->getRatingChange(), c.change);
        // The sum is unsigned, and a negative change wraps round to the right value: 3050 with -50
        // gives 3000.
        EXPECT_EQ(game.MyOnlineGameData.rating, c.mine + c.change);
        EXPECT_EQ(statistics.getTotalCnt(), games + (c.result != TRESULT_CANCEL));
    }
}

TEST_F(PlayerPanel, TheOpponentsResultChangesOnlyItsRating) {
    gameManager()._nGameType = TGAME_ONLINE;
    opponentRating() = 12000;
    panelUser::create(panelUser::PANEL_ONLINE_OPPONENT)->setResult(TRESULT_LOSE);
    // The opponent's loss is reckoned against the player's own starting rating of 11000, which
    // must itself stay unchanged.
    EXPECT_EQ(opponentRating(), 12000 + GameManager::getAddRate(-1, 12000, 11000));
    EXPECT_EQ(gameManager().MyOnlineGameData.rating, 11000);
    EXPECT_EQ(gameManager().MyOnlineGameData.getTotalCnt(), 0);
}

TEST_F(PlayerPanel, WithoutRewindsTheShopOpensAndTheClockWaits) {
    gameManager().itemUndo = 0;
    startComputerGame();
    EXPECT_FALSE(findButton(badgeButton::UNDO));
    playMove(players::stubborn(board()));
    // Gives the computer time to answer, so three stones are on the board: its opening, the
    // player's move and the reply.
    advance(3);
    const double left = myClock().getRemaining();

    tapButton(badgeButton::UNDO);
    ASSERT_TRUE(shopPopup::_this);
    // Far more than the turn's time may pass while the shop is open, and the game must not be lost
    // by it.
    advance(40);
    EXPECT_FALSE(scene().isGameOver());
    gameManager().itemUndo = 77;
    driver->back();
    advance(1);
    // One second has passed since the shop closed, so one is missing from the clock, and the 40 in
    // the shop are not.
    EXPECT_NEAR(myClock().getRemaining(), left - 1, 0.3);
    EXPECT_TRUE(driver->findText("77"));
    // Opening the shop took nothing back: the stones are still there.
    EXPECT_EQ(board().getDolCnt(), 3);
}

TEST_F(PlayerPanel, ThePicturesOpenEachSidesStatistics) {
    gameManager().MyOnlineGameData.rank = 1234;
    // Three losses against the computer are stored once, from the player's side. The computer's
    // popup must turn them round into three wins.
    for (int game = 0; game < 3; ++game) gameManager().aiGameData[0].addResult(TRESULT_LOSE, true);
    startComputerGame();

    driver->tap(driver->find<userPicture>(scene().getBottomPanel()));
    advance(0.2);
    driver->screenshot("info_mine");
    EXPECT_TRUE(driver->sees(localized("%d Losing Streak", 3)));
    EXPECT_TRUE(driver->sees("1,234"));
    // The box itself holds the tap. The back key or a tap outside it, as further down, closes it.
    driver->tap(engine::designSize().center());
    EXPECT_TRUE(userInfoPopup::_this) << "a tap on the box closed it";
    driver->back();
    EXPECT_FALSE(userInfoPopup::_this);
    // The back key would open the menu, with its cancel button, if it went on to the scene after
    // closing the popup.
    EXPECT_FALSE(findButton(woodTextButton::CANCEL)) << "the back key reached the scene too";

    put(players::stubborn(board()));
    driver->tap(driver->find<userPicture>(scene().getTopPanel()));
    advance(0.2);
    driver->screenshot("info_computer");
    EXPECT_TRUE(driver->sees(localized("%d Winning Streak", 3)));
    EXPECT_FALSE(driver->sees("1,234"));
    driver->tap({5, 500});
    EXPECT_FALSE(userInfoPopup::_this);
}

TEST_F(PlayerPanel, AnOnlineOpponentsWinsAreShownAsWins) {
    gameManager()._nGameType = TGAME_ONLINE;
    gameManager().MainTabIdx = 1;
    // These figures are already the opponent's own, so they must be shown as they stand, not
    // turned round as the computer's are.
    gameCenterMpSvr::getInstance()->_opGameData = {.wins = 9, .losses = 2, .streak = 4};
    userInfoPopup::create(panelUser::PANEL_ONLINE_OPPONENT);
    advance(0.2);
    EXPECT_TRUE(driver->sees(GameManager::getResultStr({9, 2, 0})));
    EXPECT_TRUE(driver->sees(localized("%d Winning Streak", 4)));
}

TEST_F(PlayerPanel, AProfileCopesWithWhateverARecordHolds) {
    // The reference keeps the panel in hand for the whole test, across the change of scene and
    // both records.
    const engine::Ref<panelUser> panel = panelUser::create(panelUser::PANEL_MY_INFO);
    showAlone(panel.get());
    panel->resetData({.ail = 2, .ort = TRESULT_WIN});
    EXPECT_TRUE(driver->findText(gameManager().getAINickName(2)));
    EXPECT_TRUE(driver->findFrame("ai_flag"));

    EXPECT_EQ(driver->find<spGameFinishAni>(panel.get())->opacity(), 150) << "a stored result is faint";
    panel->showResultSp(TRESULT_DRAW);
    EXPECT_EQ(driver->find<spGameFinishAni>(panel.get())->opacity(), 180);

    // A line break and a great width in one name: the break has to become a space, and the length
    // must not push a label beyond the panel.
    const std::string name = "two\nlines" + std::string(200, 'W');
    panel->resetData({.on = name, .or_ = 15000, .occ = "en", .ort = TRESULT_LOSE});
    // The stored "en" leads to the flag "xx".
    EXPECT_TRUE(driver->findFrame("xx"));
    EXPECT_TRUE(driver->findText(GameManager::getRatingStr(15000)));
    // The panel is used again, so nothing of the win from the first record may remain.
    EXPECT_FALSE(seesKey("GAME_RESULT_WIN"));
    for (const LabelEx* label : driver->findAll<LabelEx>(panel)) {
        EXPECT_LE(Driver::inSight(*label).right(), panel->worldBounds().right()) << label->text();
        // A label of 70 or more would mean that the name ran over several lines.
        EXPECT_LT(label->worldBounds().height, 70) << label->text();
    }

    // A long name is neither shortened nor shrunk: its view cuts it off.
    const auto* view = driver->find<engine::ScrollView>(panel.get());
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->isTouchEnabled());
    const LabelEx* shown = driver->find<LabelEx>(view);
    EXPECT_EQ(shown->text(), "two lines" + std::string(200, 'W'));
    EXPECT_EQ(shown->scale().x, 1);
    // The label is wider than the view, so its visible part ends at the view's right edge.
    EXPECT_NEAR(Driver::inSight(*shown).right(), view->worldBounds().right(), 1);
}

TEST_F(PlayerPanel, TheNameLiesInAViewOfItsOwnBesideThePicture) {
    startComputerGame();
    const panelUser* panel = scene().getTopPanel();
    const auto* view = driver->find<engine::ScrollView>(panel);
    ASSERT_TRUE(view);
    // The view starts at 138 and is 154 narrower than the panel, which leaves 16 free at the
    // right.
    EXPECT_EQ(view->size(), engine::Size(panel->width() - 154, 120));
    EXPECT_EQ(view->position(), engine::Point(138, 45));
    EXPECT_EQ(driver->find<LabelEx>(view)->position(), engine::Point(0, 30));
}

TEST_F(PlayerPanel, APictureShowsOnlyAvatarsThatExistAndItsMarkOnlyToTheRich) {
    const engine::Ref<userPicture> picture = userPicture::create();
    showAlone(picture.get());
    for (const char* text : {"", "0", "58", "-1", "cat"}) {
        // A valid avatar is set before each bad text, so the bad one has to take a picture away
        // and can't pass by leaving the panel as it was.
        picture->setImgUrl("57");
        EXPECT_TRUE(driver->findFrame("char_57"));
        picture->setImgUrl(text);
        EXPECT_FALSE(driver->findFrame("char_back")) << text;
    }

    gameManager().itemPoint = 2999;
    picture->showMark(true);
    EXPECT_FALSE(driver->findFrame("new_mark"));
    // The mark appears at 3000 points exactly. The points alone don't update the picture, so
    // showMark is called again.
    gameManager().itemPoint = 3000;
    picture->showMark(true);
    EXPECT_TRUE(driver->findFrame("new_mark"));
}

TEST_F(PlayerPanel, OnlyAProfileThatAsksForItLetsATapOnTheNameChangeTheNickname) {
    // The round without the name comes first, because the popup opened in the other one isn't
    // closed here and would still be found.
    for (const bool withName : {false, true}) {
        panelUser* profile =
            gameManager()._pCurLayer->add(panelUser::create(panelUser::PANEL_MY_INFO),
                                          {320, gameManager()._sWinSize.height - 60}, zorder::kFront);
        int pictureTaps = 0;
        profile->setClickCallback(withName, [&] { ++pictureTaps; });
        const engine::Node* picture = driver->find<userPicture>(profile);
        driver->tap(picture);
        // The point 150 to the right of the picture lies on the name. It must not count as a tap
        // on the picture, so the counter stays at 1.
        driver->tap(picture->worldBounds().center() + engine::Point(150, 0));
        EXPECT_EQ(pictureTaps, 1);
        EXPECT_EQ(shows<inputNicknamePopup>(), withName);
        // Takes the panel away so that it doesn't lie under the next one at the same place.
        profile->removeFromParent();
    }
}

using PlayerPicture = ScriptedGameTest;

TEST_F(PlayerPicture, APlainAddressIsFetchedOverTls) {
    constexpr engine::Color kBlue{0, 0, 255};
    server.answer("/face.png", {.body = encodedPicture(64, 64, kBlue)});
    start();
    userPicture* picture = driver->show(userPicture::create());
    picture->setPosition({320, 500});
    // The address is given with http, though the server's own begins with https. The picture can
    // arrive only if the request is changed back.
    picture->setImgUrl(StrUtil::ReplaceString(server.url("/face.png"), "https://", "http://"));
    // Loading takes an unknown time, so the test waits until the sprite has its image and then
    // lets the screen settle before it reads the pixel.
    ASSERT_TRUE(driver->waitUntil([&] { return driver->find<AsyncSprite>(picture)->getOverImage(); }));
    settle();
    EXPECT_EQ(driver->pixel({320, 500}), kBlue);
}

}  // namespace
