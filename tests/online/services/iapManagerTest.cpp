/*
 * Drives iapManager from buyItem to the delegate's callbacks and checks what reaches each
 * observer: the PurchaseLog acting as delegate, the alert hook that holds the message on show, and
 * the broadcast receiver that fills `bus`. A purchase test buys, answers the store's dialog, and
 * then calls confirm(), which closes the message and returns what the delegate has heard since the
 * log was last taken. The order matters, because a credit arrives while the message is still open
 * and success or error follows once it is closed. The sharing test at the end checks the files
 * that SnsManager leaves behind.
 */
#include <gmock/gmock.h>

#include "ServicesTest.h"
#include "_common/device/PlatformManager.h"
#include "_common/messaging/BroadcastMessageManager.h"
#include "_common/storage/ZumbraUserDefaultManager.h"
#include "online/services/SnsManager.h"
#include "online/services/iapManager.h"
#include "support/PurchaseLog.h"

namespace {

using testing::ElementsAre;

constexpr int kThreeHints = 3;
constexpr const char* kThanks = "Thank you! for your purchase.";
constexpr const char* kError = "Error! Please try again later.";

class PurchaseTest : public ServicesTest {
protected:
    PurchaseTest() {
        start();
        // Holds the text and the OK callback instead of answering, so a test can look at the state
        // while the message is still open.
        PlatformManager::getInstance()->setAlertHook([this](const std::string& text, auto onOk) {
            alert = text;
            _onOk = onOk;
        });
        BroadcastMessageManager::getInstance()->registReceiver(
            nullptr, [this](int id, const engine::ValueMap& values) {
                bus.emplace_back(id, engine::lookUp(values, "productID").asString());
            });
    }

    static iapManager& store() { return *iapManager::getIns(); }

    /// Checks the message on show, closes it, and answers what the delegate has heard.
    std::string confirm(const char* key) {
        // Clearing the text as it is read keeps a later check from passing on an old message.
        EXPECT_EQ(std::exchange(alert, {}), localized(key));
        // The callback is moved out before it runs, so a message that it opens can store a
        // callback of its own.
        if (_onOk) std::exchange(_onOk, {})();
        settle();
        return log.take();
    }

    PurchaseLog log;
    std::string alert;
    std::vector<std::pair<int, std::string>> bus;

private:
    std::function<void()> _onOk;
};

TEST_F(PurchaseTest, APurchaseIsCreditedAtOnceAndEndsWithItsMessage) {
    for (const std::string order : {"local.1", "local.2"}) {
        ASSERT_TRUE(store().buyItem(kThreeHints, &log));
        screenshot("purchase");
        acceptDialog();
        // Taken before confirm(), which shows that the credit does not wait for the message to be
        // closed.
        EXPECT_EQ(log.take(), "credit(3,iap_kivo_hint3,3000," + order + ")");
        EXPECT_EQ(confirm(kThanks), "success()");
    }
    EXPECT_THAT(bus, testing::Each(std::pair<int, std::string>(MSG_IAP_PURCHASED, "iap.kivo.hint3")));
    // Each() also matches an empty list, so the count is what proves that both purchases were
    // broadcast.
    EXPECT_EQ(bus.size(), 2u);
    EXPECT_EQ(ZumbraUserDefaultManager::getStringForKey("iap.buy.info.new", ""), "");

    // Each output starts as the opposite of what is expected, so one that is left unwritten fails.
    // The second call reuses them for the same reason: `purchased` goes in true and `date` filled.
    bool purchased = false;
    bool renewing = true;
    std::string date;
    EXPECT_TRUE(store().getIapPurchasedInfo(kThreeHints, purchased, renewing, date));
    EXPECT_TRUE(purchased && !renewing && !date.empty());
    EXPECT_TRUE(store().getIapPurchasedInfo(0, purchased, renewing, date));
    EXPECT_TRUE(!purchased && date.empty());
}

TEST_F(PurchaseTest, CancellingIsSilentAndAStoreErrorIsNot) {
    store().buyItem(0, &log);
    driver.back();
    settle();
    EXPECT_EQ(log.take(), "error()");
    EXPECT_EQ(alert, "");

    device->billing().setBehaviour(engine::Behaviour::Fail);
    store().buyItem(0, &log);
    acceptDialog();
    EXPECT_EQ(confirm(kError), "error()");
    // The cancelled purchase is broadcast without a product, the failed one with its id.
    EXPECT_THAT(bus, ElementsAre(testing::Pair(MSG_IAP_FAILED, ""),
                                 testing::Pair(MSG_IAP_FAILED, "iap.kivo.rewind1")));
}

TEST_F(PurchaseTest, TheStandingReceiverCreditsExactlyWhatNoDelegateDoes) {
    std::vector<int> credited;
    store().setStandingReceiver([&](int index) { credited.push_back(index); });
    store().buyItem(0, &log);
    acceptDialog();
    confirm(kThanks);

    // Stall holds the store's answer back after the dialog, which leaves time to remove the
    // delegate. The answer then finds none, so index 3 goes to the standing receiver, while index
    // 0, bought with a delegate, does not.
    device->billing().setBehaviour(engine::Behaviour::Stall);
    store().buyItem(kThreeHints, &log);
    acceptDialog();
    store().clearDelegate(&log);
    device->billing().setBehaviour(engine::Behaviour::Answer);
    settle();
    EXPECT_EQ(confirm(kThanks), "");
    EXPECT_THAT(credited, ElementsAre(kThreeHints));
}

TEST_F(PurchaseTest, UnknownProductsAndAMissingStoreAreRefused) {
    // Only one product gets a price from the store; an empty answer makes the manager fall back on
    // its own, such as "$3.00".
    javaVm.define(java::BillingClass::kName, "getPriceIAP",
                  [](const std::string& id) { return std::string(id == "iap.kivo.hint1" ? "0,99 €" : ""); });
    EXPECT_EQ(store().getIapPriceStrig(2), "0,99 €");
    EXPECT_EQ(store().getIapPriceStrig(kThreeHints), "$3.00");
    // The nearest indices outside the built-in products, which run from 0 to 5; the first one
    // added later gets 6.
    for (const int index : {-1, 6}) {
        EXPECT_FALSE(store().buyItem(index, &log));
        EXPECT_EQ(store().getIapId(index) + store().getIapId2(index) + store().getIapPriceStrig(index), "");
        EXPECT_EQ(store().getIapPriceWon(index), 0);
        EXPECT_FALSE(store().getIapConsume(index));
    }
    store().initProductInfo(&log);
    store().purchaseFinished("unknown", "order", true);
    EXPECT_EQ(confirm(kThanks), "success()");

    javaVm.removeClass(iapManager::kBillingClass);
    EXPECT_FALSE(store().buyItem(0, &log));
    store().showPurchaseError();
    EXPECT_EQ(confirm(kError), "error()");
}

TEST_F(PurchaseTest, ANonConsumableIsCreditedOnceAndCanBeRestored) {
    store().addIapInfo("no.ads", false, 5000);
    engine::jni::callStatic(iapManager::kBillingClass, "addIAPInfo", "no.ads", false);
    store().restoreComplete(2);
    EXPECT_EQ(alert, "") << "no restore is running";
    store().restore(&log, true);
    settle();
    EXPECT_EQ(confirm("There is no record of your purchase."), "error()");

    // With its message switched off, a purchase needs no confirm(): credit and success arrive
    // together.
    store().visiblePurchaseMessage("no.ads", false);
    store().buyItem(6, &log);
    acceptDialog();
    EXPECT_EQ(log.take(), "credit(6,no_ads,5000,local.1)success()");
    EXPECT_THAT(store().getTransactions(), ElementsAre(6));
    store().buyItem(6, &log);
    settle();
    EXPECT_EQ(confirm("Already Owned. Thank you!"), "success()");
    EXPECT_THAT(store().getTransactions(), ElementsAre(6)) << "each purchase starts a list of its own";
    store().restore(&log, true);
    settle();
    EXPECT_EQ(confirm("Restored"), "success()");
    EXPECT_THAT(store().getTransactions(), ElementsAre(6)) << "and so does a restore";

    restart();
    EXPECT_EQ(ZumbraUserDefaultManager::getStringForKey("iap.buy.info.new", ""), "no.ads|");
}

using ShareTest = ServicesTest;

TEST_F(ShareTest, EachShareIsKeptInTheDataFolder) {
    const std::string image = writable.write("capture.png", "pixels");
    for (const char* text : {"first", "second"}) {
        EXPECT_TRUE(SnsManager::getInstance()->sendImageShare("Kivo", text, image, {}));
        screenshot("share");
        EXPECT_TRUE(driver.sees(writable.path("shares/")));
        closeDialog();
    }
    // The second share gets a number of its own, and the first one's picture is still there beside
    // it.
    EXPECT_EQ(writable.read("shares/share-2.txt"), "Kivo\n\nsecond\n");
    EXPECT_EQ(writable.read("shares/share-1.png"), "pixels");

    javaVm.removeClass(SnsManager::kShareClass);
    EXPECT_FALSE(SnsManager::getInstance()->sendImageShare("Kivo", "", image, {}));
}

}  // namespace
