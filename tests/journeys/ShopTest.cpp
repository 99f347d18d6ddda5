/*
 * Plays the shop through its tabs, offers and dialogs, and compares the game's four item counts
 * with a running expectation. The fixture starts the game and takes the counts as its baseline; a
 * test then adds what a purchase or a watched video must credit and compares again. Where a
 * credit, or the lack of one, has to last, the game is restarted and the counts are read a second
 * time. Taps are followed by advance(), so that pages, dialogs and replies have arrived before the
 * next look.
 */
#include "game/panels/timeProgress.h"
#include "online/services/iapManager.h"
#include "screens/popups/uiIndicator.h"
#include "screens/shop/ShopCredit.h"
#include "screens/shop/shopBodyBase.h"
#include "screens/shop/shopBuyButton.h"
#include "screens/shop/shopCell.h"
#include "screens/shop/shopPopup.h"
#include "screens/shop/shopTabButton.h"
#include "support/game/PlayTest.h"
#include "ui_toolkit/Texts.h"

namespace {

// Row 0 of a page is paid by watching a video. The tests buy with rows 1 and 2.
constexpr int kVideoRow = 0;
// The English sentence is itself the key of the text, so confirm() takes it just like
// "alert_msg_needs_network".
constexpr const char* kThanks = "Thank you! for your purchase.";
constexpr const char* kError = "Error! Please try again later.";

class Shop : public PlayTest {
protected:
    using Counts = std::array<unsigned, SHOP_TYPE_COUNT>;

    void SetUp() override {
        start();
        expected = counts();
    }

    // The order has to be that of TSHOP_TYPE, because the tests index these counts with a type, as
    // in expected[TSHOP_POINT].
    static Counts counts() {
        const GameManager& game = gameManager();
        return {game.itemUndo, game.itemHint, game.itemSearch, game.itemPoint};
    }

    // The first look covers the counts in memory, the second what was saved. A credit that was
    // never stored, or a purchase that is delivered again at the next start, shows only in the
    // second.
    void expectCountsAlsoAfterRestart() {
        EXPECT_EQ(counts(), expected);
        restart();
        EXPECT_EQ(counts(), expected);
    }

    void openShop() { tapFrame("btn_shop"); }

    // Lets no time pass, so several calls in a row overlap their page changes. showPage() is the
    // one that waits.
    void tapTab(TSHOP_TYPE type) {
        for (shopTabButton* tab : driver->findAll<shopTabButton>()) {
            if (tab->getType() == type) driver->tap(tab);
        }
    }

    // The wait lets the new page slide in and the old one go. Without it buttonOf() could find a
    // cell of the page that is leaving.
    void showPage(TSHOP_TYPE type) {
        tapTab(type);
        advance(0.3);
    }

    // The button is searched inside the cell of that row, since the other rows have buttons of the
    // same class. The result is null when no cell shows the row.
    shopBuyButton* buttonOf(int row) {
        for (shopCell* cell : driver->findAll<shopCell>()) {
            if (cell->getIdx() == row) return driver->find<shopBuyButton>(cell);
        }
        return nullptr;
    }

    void tapOffer(int row) {
        driver->tap(buttonOf(row));
        advance(0.4);
    }

    // Takes the name of the dialog's node, such as "services.accept", not the text that the player
    // reads.
    void answerDialog(const char* button) {
        driver->tap(driver->findNamed(button));
        advance(0.5);
    }

    // The indicator is checked last: once the message is closed, nothing may keep the screen
    // blocked.
    void confirm(const char* messageKey) {
        EXPECT_TRUE(seesKey(messageKey));
        tapKey("BTN_TEXT_OK");
        advance(0.2);
        EXPECT_FALSE(uiIndicator::HasIndicator());
    }

    // Between the tap and the answer the indicator has to be up, which keeps the player from
    // starting something else.
    void buy(int row) {
        tapOffer(row);
        EXPECT_TRUE(uiIndicator::HasIndicator());
        answerDialog("services.accept");
        confirm(kThanks);
    }

    Counts expected{};
};

TEST_F(Shop, EachProductCreditsItsItemsOnce) {
    const std::tuple<TSHOP_TYPE, int, unsigned> offers[] = {{TSHOP_REWIND, 1, 100},  {TSHOP_REWIND, 2, 450},
                                                            {TSHOP_HINT, 1, 100},    {TSHOP_HINT, 2, 450},
                                                            {TSHOP_POINT, 1, 10000}, {TSHOP_POINT, 2, 45000}};
    openShop();
    for (const auto& [type, row, count] : offers) {
        showPage(type);
        // Forgets the sounds of the rounds before, so that the "fx_item" heard below belongs to
        // this purchase.
        clearSounds();
        buy(row);
        expected[type] += count;
        EXPECT_EQ(counts(), expected);
        EXPECT_TRUE(heard("fx_item"));
    }
    // The start gives 10 hints, and the two offers add 100 and 450.
    EXPECT_TRUE(driver->findText("560")) << "the tab's badge";
    EXPECT_TRUE(driver->findText("x 45,000"));
    EXPECT_TRUE(driver->findText("Bonus +50%"));
    expectCountsAlsoAfterRestart();
}

TEST_F(Shop, EachTabOfTheMenuOpensItOnItsOwnItem) {
    const std::pair<const char*, const char*> tabs[] = {{"main_tab_online", "POINT_ITEM"},
                                                        {"main_tab_quiz", "HINT_ITEM"},
                                                        {"main_tab_setting", "POINT_ITEM"},
                                                        {"main_tab_ai", "REWIND_ITEM"}};
    for (const auto& [tab, title] : tabs) {
        tapFrame(tab);
        openShop();
        EXPECT_TRUE(driver->findText(localized(title))) << tab;
        tapFrame("btn_close");
        // Ends the test if the shop stays open, because the next round begins on the menu.
        ASSERT_FALSE(shopPopup::_this);
    }
}

TEST_F(Shop, BoughtPointsMarkMyPictureOnTheMenu) {
    // The mark must be absent first, or finding it after the purchase would prove nothing.
    EXPECT_FALSE(driver->findFrame("new_mark"));
    openShop();
    showPage(TSHOP_POINT);
    buy(1);
    goBack();
    EXPECT_TRUE(driver->findFrame("new_mark"));
}

TEST_F(Shop, APurchaseThatIsCancelledFailsOrCannotStartCreditsNothingAndFreesTheScreen) {
    openShop();
    tapOffer(1);
    answerDialog("services.close");
    EXPECT_FALSE(uiIndicator::HasIndicator());

    services->billing().setBehaviour(engine::Behaviour::Fail);
    tapOffer(1);
    answerDialog("services.accept");
    confirm(kError);

    // Without its class the billing cannot even start, so there is no dialog to answer and the
    // error follows the tap directly. This case comes last because the class is not put back.
    javaVm.removeClass(iapManager::kBillingClass);
    tapOffer(1);
    EXPECT_FALSE(uiIndicator::HasIndicator());
    confirm(kError);
    expectCountsAlsoAfterRestart();
}

TEST_F(Shop, AnOfferThatTheStoreDoesNotSellEndsWithTheErrorText) {
    // Opened directly, since the menu's tabs lead to the other three items only.
    shopPopup::create(TSHOP_SEARCH);
    advance(0.2);
    tapOffer(1);
    confirm(kError);
    EXPECT_EQ(counts(), expected);
}

// The second round opens the shop again before the late answer comes, so that both a missing and a
// new shop are met. The expectation grows by 10000 in each round, and a purchase credited twice
// would fail in its own round.
TEST_F(Shop, APurchaseThatCompletesAfterTheShopClosedIsCreditedOnce) {
    for (const bool reopened : {false, true}) {
        services->billing().setBehaviour(engine::Behaviour::Stall);
        openShop();
        showPage(TSHOP_POINT);
        tapOffer(1);
        answerDialog("services.accept");
        driver->back();
        EXPECT_FALSE(shopPopup::_this);
        EXPECT_FALSE(uiIndicator::HasIndicator());
        EXPECT_EQ(counts(), expected);

        if (reopened) openShop();
        // The accepted purchase has been pending since the stall. Only now does it get its answer.
        services->billing().setBehaviour(engine::Behaviour::Answer);
        advance(0.5);
        confirm(kThanks);
        expected[TSHOP_POINT] += 10000;
        expectCountsAlsoAfterRestart();
    }
}

TEST_F(Shop, ACreditWithoutTheShopReachesTheScreenThatShowsTheCount) {
    startComputerGame();
    playMove(players::strong(board()));
    ASSERT_FALSE(shopPopup::_this);
    const unsigned before = gameManager().itemUndo;
    // Nothing of the shop is open here, so the screen of the game has to refresh its number by
    // itself.
    creditShopItem({.type = TSHOP_REWIND, .count = 3});
    EXPECT_TRUE(driver->findText(std::to_string(before + 3)));
}

TEST_F(Shop, WithoutNetworkNothingIsBought) {
    openShop();
    javaHelper.setNetworkAvailable(false);
    for (const int row : {kVideoRow, 1}) {
        tapOffer(row);
        confirm("alert_msg_needs_network");
    }
    EXPECT_EQ(counts(), expected);
}

TEST_F(Shop, OnlyAVideoWatchedToItsEndIsRewarded) {
    openShop();
    showPage(TSHOP_HINT);
    tapOffer(kVideoRow);
    EXPECT_FALSE(buttonOf(kVideoRow)->isEnabled()) << "the next video is not loaded yet";
    answerDialog("services.close");
    // Waits out the full length of the video that was closed, so that a reward given merely by the
    // clock would show up.
    advance(services::LocalAds::kVideoSeconds);
    EXPECT_EQ(counts(), expected);

    tapOffer(kVideoRow);
    advance(services::LocalAds::kVideoSeconds + 1);
    expected[TSHOP_HINT] += 5;
    // 10 hints from the start and 5 for the video.
    EXPECT_TRUE(driver->findText("15"));
    expectCountsAlsoAfterRestart();
}

TEST_F(Shop, TheTappedVideoOfferIsCreditedWhateverBecomesOfItsRow) {
    for (const bool destroyed : {false, true}) {
        openShop();
        showPage(TSHOP_HINT);
        tapOffer(kVideoRow);
        // Gives the cells another offer while the video plays. The reward must still be the 5
        // hints that were tapped, not the points that the row shows now.
        for (shopCell* cell : driver->findAll<shopCell>()) cell->resetData(TSHOP_POINT, 2);
        if (destroyed) shopPopup::_this->onClose();
        advance(services::LocalAds::kVideoSeconds + 1);
        expected[TSHOP_HINT] += 5;
        expectCountsAlsoAfterRestart();
    }
}

TEST_F(Shop, QuickTabChangesEndOnOnePageInItsPlace) {
    openShop();
    // Uses tapTab() because the page changes have to overlap. The last tap is the one that counts.
    for (const TSHOP_TYPE type : {TSHOP_POINT, TSHOP_REWIND, TSHOP_HINT}) tapTab(type);
    EXPECT_GT(driver->find<shopBodyBase>()->position().x, 0) << "a later tab comes in from the right";
    advance(0.3);
    ASSERT_EQ(driver->findAll<shopBodyBase>().size(), 1);
    EXPECT_NEAR(driver->find<shopBodyBase>()->position().x, 0, 0.01);
    EXPECT_TRUE(driver->findText("5 free hints"));
}

TEST_F(Shop, RunningOutOfRewindsOpensTheShopAndPausesTheClock) {
    gameManager().itemUndo = 0;
    startComputerGame();
    playMove(players::strong(board()));
    // Finds the clock by its running state, so it has to be asked before the shop opens: a paused
    // clock would not be found.
    const auto runningClock = [this]() -> timeProgress* {
        for (timeProgress* clock : driver->findAll<timeProgress>()) {
            if (clock->isRunning()) return clock;
        }
        return nullptr;
    };
    advance(1);
    const timeProgress* clock = runningClock();
    ASSERT_TRUE(clock);

    tapButton(badgeButton::UNDO);
    ASSERT_TRUE(shopPopup::_this);
    const double remaining = clock->getRemaining();
    // Longer than the longest time limit, so a clock that secretly ran on would have run out.
    advance(timeProgress::MAX_LIMIT + 1);
    buy(1);
    // Compared exactly, since a paused clock may lose nothing at all.
    EXPECT_EQ(clock->getRemaining(), remaining);

    driver->tapFrame("btn_close");
    advance(1);
    EXPECT_NEAR(clock->getRemaining(), remaining - 1, 0.1);
    EXPECT_TRUE(driver->findText("100"));
    const int stones = board().getDolCnt();
    tapButton(badgeButton::UNDO);
    // One rewind takes back two stones, the computer's reply and the player's own move.
    EXPECT_EQ(board().getDolCnt(), stones - 2);
    // Set instead of added, because this test emptied the count after the baseline was taken: 0 +
    // 100 bought - 1 used = 99.
    expected[TSHOP_REWIND] = 99;
    expectCountsAlsoAfterRestart();
}

}  // namespace
