/*
 * Checks the ranking, the watch list and the game history: paging, failed and late replies,
 * scrolling, replays and overlong names. A test scripts the server's reply or stores records
 * first, then opens the list from the menu and reads the rows. Received data stays in commonSvrMgr
 * and stored games in moreDataMgr, so some tests compare those with the screen. The static _this
 * pointers of the scenes tell which one is open.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "_common/text/PlayerName.h"
#include "engine/text/Paragraph.h"
#include "game/Navigation.h"
#include "game/board/clippingBoard.h"
#include "game/data/moreDataMgr.h"
#include "game/scene/gameScene.h"
#include "game/startup/mainScene.h"
#include "online/api/commonSvrMgr.h"
#include "screens/lists/onlineWatchLayer.h"
#include "screens/lists/rankLayer.h"
#include "screens/lists/recordCell.h"
#include "screens/lists/recordHistoryLayer.h"
#include "screens/popups/uiIndicator.h"
#include "support/game/ListSamples.h"
#include "support/game/ScriptedGameTest.h"
#include "ui_toolkit/Texts.h"
#include "ui_toolkit/list/ListViewEx.h"
#include "ui_toolkit/popup/alertBox.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Lists : public ScriptedGameTest {
protected:
    void SetUp() override {
        // In place before start, so that the request made during the launch finds its reply.
        answer("first", R"({"err_cd":0,"UUID":"me"})");
        start();
        awaitReplies();
    }

    void openHistoryOf(int games) {
        samples::addRecords(games, 20);
        // The records are stored before the restart, so the menu that comes up has a history to
        // offer.
        restart();
        choose("BTN_TEXT_RECORD");
    }

    // Returns without waiting for a reply. Tests use it directly when the reply is held back or
    // when no network is needed.
    void requestOnline(const char* key) {
        tapFrame("main_tab_online");
        choose(key);
    }

    void openOnline(const char* key) {
        requestOnline(key);
        awaitReplies();
    }

    ListViewEx& list() { return *driver->find<ListViewEx>(); }

    // The sign is turned round, so positive steps lead towards the end of the list.
    void scroll(float wheelSteps) {
        driver->wheel(list().worldBounds().center(), -wheelSteps);
        advance(1);
    }

    void tapMore() {
        // The button stands below the last row, so the list is first scrolled far beyond its
        // length, which stops it at its end.
        scroll(1000);
        tapKey("More...");
        awaitReplies();
    }

    // The row must be in view, because cellAtIndex finds nothing for a row that is scrolled away.
    void tapPreview(int row) {
        driver->tap(driver->find<clippingBoard>(list().cellAtIndex(row)));
        advance(0.5);
    }

    void leaveReplay() {
        tapFrame("btn_back");
        ASSERT_TRUE(recordHistoryLayer::_this);
    }

    // Compares only the end of the text, so a label may have something in front of the name. A
    // greater result is higher on the screen; 0 comes with a recorded failure.
    float heightOf(const char* part) {
        for (engine::Node* node : driver->shownNodes()) {
            if (node->visibleText().ends_with(part)) return node->worldBounds().y;
        }
        ADD_FAILURE() << part << " is not shown";
        return 0;
    }
};

TEST_F(Lists, AnEmptyHistorySaysSoAndTheBackKeyClosesAPopupFirst) {
    showListScene(recordHistoryLayer::createScene(false));
    advance(0.5);
    EXPECT_TRUE(seesKey("No record"));
    showAlert("message");
    driver->back();
    // The frame lets the closed popup go before the next press of the back key, which then leaves
    // the list.
    driver->frame();
    EXPECT_TRUE(recordHistoryLayer::_this);
    driver->back();
    driver->frame();
    EXPECT_TRUE(mainScene::_this);
}

TEST_F(Lists, AReplayComesBackToTheSameScrollPositionWithItsLockMark) {
    openHistoryOf(30);
    const engine::Point top = list().getContentOffset();
    EXPECT_FALSE(seesKey("No record"));
    EXPECT_FALSE(driver->findFrame("btn_lock"));

    list().scrollCenterAtItem(12, 0, false);
    const engine::Point scrolled = list().getContentOffset();
    tapPreview(12);
    ASSERT_TRUE(gameScene::_this);
    // The newest game comes first, so row 12 of 30 is the record with index 30 - 1 - 12 = 17.
    EXPECT_EQ(gameManager()._nGiboIdx, 17);
    // The button shows the present state. Tapping it locks the game, and row 12 must carry the
    // lock mark on return.
    driver->tapFrame("btn_unlock");
    leaveReplay();
    EXPECT_EQ(list().getContentOffset(), scrolled);
    EXPECT_TRUE(list().cellAtIndex(12)->encloses(driver->findFrame("btn_lock")));

    // As after a game, whose review is not started from the list.
    tapPreview(12);
    // Drops the remembered position, so the list comes back at its top and not at row 12.
    recordHistoryLayer::setScrollMaxPos();
    leaveReplay();
    EXPECT_EQ(list().getContentOffset(), top);
}

TEST_F(Lists, TheOnlinePageListsTheOnlineGamesAndNeedsNoNetworkForIt) {
    samples::addRecords(3, 20);
    moreDataMgr::getInstance()->addGameResultOnline({.on = "Olga", .od = recordOf("H8 H9")}, true);
    javaHelper.setNetworkAvailable(false);
    requestOnline("BTN_TEXT_RECORD");
    EXPECT_TRUE(driver->findText("Olga"));
    // Only the one online game is listed. The three games against the computer would have filled
    // further rows.
    EXPECT_FALSE(list().cellAtIndex(1));
    tapPreview(0);
    EXPECT_EQ(board().getMoves(), points("H8 H9"));
}

TEST_F(Lists, ADragThatStartsOnAPreviewScrollsTheHistory) {
    openHistoryOf(30);
    const engine::Point grip = driver->find<clippingBoard>(list().cellAtIndex(4))->worldBounds().center();
    // Starts on the preview of row 4 and goes far enough to push that row out of view. The release
    // must not count as a tap that opens the replay.
    driver->drag(grip, grip + engine::Point(0, 700));
    advance(2);
    EXPECT_FALSE(gameScene::_this);
    EXPECT_FALSE(list().cellAtIndex(4));
    EXPECT_FALSE(list().isDragging());
}

TEST_F(Lists, TheRankingGrowsPageByPageAndAFailedPageCanBeAskedForAgain) {
    answer("rank_list", samples::rankPage(0, 50, true));
    openOnline("Rank");
    EXPECT_TRUE(driver->findText("Player 1"));
    EXPECT_TRUE(driver->findText("1234")) << "my own rank";

    // The second page fails. The indicator must stop and the button must stay, since tapMore needs
    // it again below.
    answer("rank_list", "", 500);
    tapMore();
    EXPECT_FALSE(uiIndicator::HasIndicator());
    answer("rank_list", samples::rankPage(50, 50, true));
    tapMore();
    EXPECT_TRUE(driver->findText("Player 51")) << "the list stays where it was";

    // The last page brings 7 rows after the first 100, and its final argument says that no more
    // follow.
    answer("rank_list", samples::rankPage(100, 7, false));
    tapMore();
    scroll(1000);
    EXPECT_TRUE(driver->findText("Player 107"));
    EXPECT_FALSE(seesKey("More..."));
    // Each request names the number of rows already held. The failed page added none, so 50 is
    // asked for twice.
    EXPECT_THAT(bodiesOf("rank_list"), ElementsAre(HasSubstr("SNO=0"), HasSubstr("SNO=50"),
                                                   HasSubstr("SNO=50"), HasSubstr("SNO=100")));
}

TEST_F(Lists, AFailedFetchShowsNoRecord) {
    // No reply is scripted for either list, so both requests fail.
    for (const char* key : {"BTN_TEXT_WATCH", "Rank"}) {
        openOnline(key);
        EXPECT_TRUE(seesKey("No record")) << key;
        EXPECT_FALSE(uiIndicator::HasIndicator());
        // Only the ranking shows a dash, in place of the player's own rank, so the expected result
        // depends on which scene is open.
        EXPECT_EQ(driver->findText("-") != nullptr, rankLayer::_this != nullptr);
        driver->back();
        waitForMenu();
    }
}

TEST_F(Lists, AReplyThatOutlivesItsSceneIsDropped) {
    const std::tuple<const char*, std::string, std::string> lists[] = {
        {"Rank", "rank_list", samples::rankPage(0, 5, false)},
        {"BTN_TEXT_WATCH", "watch_list", samples::watchList()}};
    for (const auto& [key, endpoint, body] : lists) {
        // The reply is held back until resume, which gives the test time to leave the scene first.
        server.answer("/vendri/api/" + endpoint + '/', {.body = body, .pauseAfter = 1});
        requestOnline(key);
        // Going back before the request has reached the server would leave no reply to outlive the
        // scene.
        ASSERT_TRUE(waitUntil([&, path = endpoint] {
            return server.requests().back().target.find(path) != std::string::npos;
        }));
        EXPECT_TRUE(uiIndicator::HasIndicator());
        driver->back();
        waitForMenu();

        // This indicator belongs to the menu. The late reply has to leave it running, though it
        // would have stopped the one of its own list.
        uiIndicator::start(true);
        server.resume();
        awaitReplies();
        EXPECT_TRUE(uiIndicator::HasIndicator()) << "the menu's own indicator was stopped";
        uiIndicator::stop();
    }
}

TEST_F(Lists, AnIndicatorAskedForWhileTheSceneIsReplacedIsShownOnTheNewOne) {
    openHistoryOf(1);
    uiIndicator::start(true);
    showMainMenu();
    // The menu has been asked for but is not up yet, and the old scene already has an indicator.
    // This second request must still show on the menu.
    uiIndicator::start(true);
    waitForMenu();
    EXPECT_TRUE(uiIndicator::HasIndicator());
    uiIndicator::stop();
}

TEST_F(Lists, TheWatchListShowsBlackAboveWhiteAndStartsTheTappedGame) {
    answer("watch_list", samples::watchList());
    openOnline("BTN_TEXT_WATCH");
    EXPECT_TRUE(driver->findText(localized("Move") + std::string(": 37")));
    // A greater height is further up, so Ann and Dora are the players expected on top.
    EXPECT_GT(heightOf("Ann"), heightOf("Bob"));
    EXPECT_GT(heightOf("Dora"), heightOf("Cem"));

    javaHelper.setNetworkAvailable(false);
    tapPreview(1);
    EXPECT_TRUE(seesKey("alert_msg_needs_network"));
    tapKey("BTN_TEXT_OK");

    javaHelper.setNetworkAvailable(true);
    tapPreview(1);
    EXPECT_TRUE(gameScene::_this);
    EXPECT_TRUE(driver->sees("Dora"));
}

TEST_F(Lists, AGameThatHasLeftTheWatchListIsNotStarted) {
    answer("watch_list", samples::watchList());
    openOnline("BTN_TEXT_WATCH");
    // Takes the last game from the data while its row is still on the screen, so the tap below
    // finds no game for its index.
    commonSvrMgr::getInstance()->_vecOnlineGame.pop_back();
    tapPreview(1);
    EXPECT_FALSE(gameScene::_this);
}

TEST_F(Lists, OverlongNamesFromTheServerAreCutAsTheyArrive) {
    const std::string name(15000, 'M');
    const std::string cut(kMostNameCharacters, 'M');
    answer("rank_list",
           R"({"err_cd":0,"rk":1,"list":[{"nm":")" + name + R"(","rt":24000,"w":1,"l":2,"d":3}]})");
    answer("watch_list", R"({"err_cd":0,"online_list":[{"rno":1,"bidx":0,"data":"1|7778","u1_rt":12400,)"
                         R"("u1_cc":"se","u1_nm":")" +
                             name + R"(","u2_rt":19800,"u2_cc":"jp","u2_nm":")" + name + R"("}]})");
    // A running total. If the whole name were laid out even once, the difference at the end would
    // reach 15000.
    const long before = engine::Paragraph::laidOutCharacters();

    openOnline("Rank");
    ASSERT_EQ(commonSvrMgr::getInstance()->_vecRankUser.size(), 1u);
    EXPECT_EQ(commonSvrMgr::getInstance()->_vecRankUser[0].name, cut);
    driver->screenshot("long_name_ranking");
    // The name is shortened twice: to kMostNameCharacters when it arrives, and again with dots
    // where the row is too narrow.
    EXPECT_TRUE(driver->sees("MMM..."));
    driver->back();
    waitForMenu();

    openOnline("BTN_TEXT_WATCH");
    ASSERT_EQ(commonSvrMgr::getInstance()->_vecOnlineGame.size(), 1u);
    const SONLINE_GAME& game = commonSvrMgr::getInstance()->_vecOnlineGame[0];
    EXPECT_EQ(std::pair(game.user1Name, game.user2Name), std::pair(cut, cut));
    driver->screenshot("long_name_watch_list");
    EXPECT_TRUE(driver->sees("MMM..."));
    tapPreview(0);
    ASSERT_TRUE(gameScene::_this);
    EXPECT_TRUE(driver->sees("MMM..."));
    // One character more than the limit would mean that the uncut name had reached the screen.
    EXPECT_FALSE(driver->sees(cut + 'M'));
    EXPECT_LT(engine::Paragraph::laidOutCharacters() - before, 15000);
}

TEST_F(Lists, AStoredGameWithAnOverlongNameOpensWithTheNameCutAndTheRestKept) {
    // As an earlier version stored it: the name whole in the records file.
    moreDataMgr::getInstance()->addGameResultOnline({.mb = false,
                                                     .oau = "7",
                                                     .on = std::string(15000, 'M'),
                                                     .or_ = 15230,
                                                     .occ = "de",
                                                     .mr = 11840,
                                                     .ort = GAMERESULT::TRESULT_WIN,
                                                     .od = recordOf("H8 H9 I8"),
                                                     .lk = true},
                                                    true);
    // Proves that the file holds the whole name, so the cut seen below is made after storing.
    ASSERT_GT(std::filesystem::file_size(moreDataMgr::getFullPathForGiboRecord(moreDataMgr::KIND_ONLINE)),
              15000u);
    // Makes the program read the records from the file again.
    restart();
    const long before = engine::Paragraph::laidOutCharacters();
    requestOnline("BTN_TEXT_RECORD");
    const std::string cut(kMostNameCharacters, 'M');
    EXPECT_TRUE(driver->findText(cut)) << "the history's row holds the name that is kept";
    EXPECT_FALSE(driver->sees(cut + 'M'));
    tapPreview(0);
    ASSERT_TRUE(gameScene::_this);
    EXPECT_EQ(board().getMoves(), points("H8 H9 I8"));
    EXPECT_TRUE(driver->sees("MMM..."));
    EXPECT_LT(engine::Paragraph::laidOutCharacters() - before, 15000);

    const SGIBO_RECORD* record = moreDataMgr::getInstance()->getSelectedGibo();
    ASSERT_NE(record, nullptr);
    // Only the name may differ from what was stored. The rating, the result, the moves and the
    // lock mark must come through unchanged.
    EXPECT_EQ(
        std::tuple(record->mb, record->oau, record->on, record->or_, record->occ, record->mr, record->ort,
                   record->od, record->lk),
        std::tuple(false, "7", cut, 15230, "de", 11840, GAMERESULT::TRESULT_WIN, recordOf("H8 H9 I8"), true));
}

}  // namespace
