/*
 * Opens the shop, avatar, list and quiz screens on each display and inspects how they are laid
 * out. SetUp fills the global game state and the player's profile, and the list test scripts each
 * server reply before it creates the scene that asks for it. The method shoot then waits for
 * replies and for movement to end before it inspects the screen. The purchase dialog and the video
 * are only photographed.
 */
#include "game/data/moreDataMgr.h"
#include "game/startup/mainScene.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "screens/avatars/avataPopup.h"
#include "screens/lists/onlineWatchLayer.h"
#include "screens/lists/rankLayer.h"
#include "screens/lists/recordHistoryLayer.h"
#include "screens/quiz/quizResultLayer.h"
#include "screens/shop/shopBuyButton.h"
#include "screens/shop/shopCell.h"
#include "screens/shop/shopPopup.h"
#include "services/local/LocalAds.h"
#include "services/local/screen/Dialog.h"
#include "support/game/Layout.h"
#include "support/game/ListSamples.h"
#include "support/game/Players.h"
#include "support/game/ScriptedGameTest.h"
#include "ui_toolkit/Texts.h"
#include "ui_toolkit/popup/alertBox.h"

namespace {

/// Shows the lists, the shop and the quiz screens on each display, and inspects their layout.
class ListScreens : public ScriptedGameTest, public testing::WithParamInterface<Display> {
protected:
    void SetUp() override {
        start(GetParam().window);
        GameManager& game = gameManager();
        // The menu opens on this tab, so the Quiz test can shoot its page without a tap.
        game.MainTabIdx = PlayState::QUIZ_TAB_IDX;
        game.quizSolved = {0, 12, 12345};
        game.quizTry = {0, 17, 23456};
        // Shown as 145,000, the text that ShopAndAvatars taps, so the two must change together.
        game.itemPoint = 145000;
        // The 34 characters test the room that the screens leave for a name.
        myPlayerInfo().customName = "Wilhelmina Wonderwall-Winterbottom";
        myPlayerInfo().customImgUrl = "2";
        selectLanguage(GetParam().language);
    }

    void shoot(const std::string& name) {
        // Replies come first, so the rows they bring also get the half second to settle.
        awaitReplies();
        advance(0.5);
        inspectLayout(*driver, name, GetParam());
    }

    void shoot(const std::string& name, engine::Scene* scene) {
        driver->director().show(scene);
        shoot(name);
    }
};

TEST_P(ListScreens, ShopAndAvatars) {
    shopPopup::create(TSHOP_HINT);
    shoot("shop_hints");
    driver->back();
    avataPopup::create();
    shoot("avatars");
    driver->tapText("145,000");
    shoot("shop_points");
    showAlert(localized("MSG_OPEN_AVATA_NOT"));
    shoot("alert");
}

// The store's dialog and the video are drawn by the services, over the shop.
TEST_P(ListScreens, PurchaseAndVideo) {
    shopPopup::create(TSHOP_HINT);
    awaitReplies();
    advance(0.5);
    // Picks the cell by its own index, because the order in which findAll returns cells need not
    // be that of the rows. If no cell matches, nothing is tapped.
    const auto tapOffer = [this](int row) {
        for (shopCell* cell : driver->findAll<shopCell>()) {
            if (cell->getIdx() == row) driver->tap(driver->find<shopBuyButton>(cell));
        }
        advance(0.5);
    };
    tapOffer(1);
    ASSERT_TRUE(driver->findNamed(services::Dialog::kAcceptName));
    driver->screenshot("shop_purchase_" + GetParam().name());
    // Closes the dialog without accepting the purchase.
    driver->tap(driver->findNamed(services::Dialog::kCloseName));
    advance(0.5);

    tapOffer(0);
    advance(1);
    driver->screenshot("shop_video_" + GetParam().name());
    // One second of the video has already passed, so waiting for its full length goes safely
    // beyond its end.
    advance(services::LocalAds::kVideoSeconds);
    shoot("shop_rewarded");
}

TEST_P(ListScreens, Lists) {
    answer("rank_list", samples::rankPage(0, 3, true));
    shoot("ranking", rankLayer::createScene());
    answer("watch_list", samples::watchList());
    shoot("watch_list", onlineWatchLayer::createScene());

    samples::addRecords(12, 30);
    // Adds one locked game under the long name to the sample records. It has to be stored before
    // the scene is created below.
    moreDataMgr::getInstance()->addGameResultAI({.oau = "9",
                                                 .on = myPlayerInfo().customName,
                                                 .or_ = 15200,
                                                 .occ = "fr",
                                                 .od = recordOf("H8 H9 I9"),
                                                 .lk = true},
                                                false);
    shoot("history", recordHistoryLayer::createScene(false));
}

TEST_P(ListScreens, Quiz) {
    shoot("quiz_page");
    const kivoBoard position = boardOf("H8 H10 I8 J11 J8 F11");
    // The stone count and the least hash are taken from the position itself, so that they agree
    // with each other.
    gameManager()._sQuizData = {1, position.getDolCnt(), 3, position.getMinHashVal()};
    gameManager().startGame(TGAME_QUIZ);
    shoot("quiz_banner");
    advance(2);
    // Created directly, so the quiz need not be solved first.
    quizResultLayer::create(true);
    advance(1);
    shoot("quiz_solved");
}

INSTANTIATE_TEST_SUITE_P(, ListScreens, testing::ValuesIn(displays()), nameOfDisplay);

}  // namespace
