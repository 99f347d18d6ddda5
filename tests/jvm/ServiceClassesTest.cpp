/*
 * Sends purchases, sharing, consent and the steps of the activity through the Java classes and
 * checks what comes back through their natives. Each test gets its own writable folder and begins
 * with empty notes of Java calls. The store's answers wait in the main scheduler, so outcome() has
 * to run them before it takes what the purchase log heard.
 */
#include "JvmTest.h"
#include "_common/device/PlatformManager.h"
#include "engine/core/Files.h"
#include "engine/core/Jni.h"
#include "engine/core/Scheduler.h"
#include "java/VirtualMachine.h"
#include "online/services/SnsManager.h"
#include "online/services/firebaseManager.h"
#include "services/local/LocalServices.h"
#include "support/PurchaseLog.h"
#include "support/TempFolder.h"

namespace {

class JvmServicesTest : public JvmTest {
protected:
    JvmServicesTest() {
        engine::files::setWritableFolder(_writable.path());
        takeJavaCalls();
    }

    // Runs until nothing is left, because a posted task may post another.
    std::string outcome() {
        while (engine::Scheduler::main().runPosted()) {
        }
        return log.take();
    }

    PurchaseLog log;

private:
    TempFolder _writable;
};

TEST_F(JvmServicesTest, PurchasesGoToTheBillingClassAndComeBackThroughItsNatives) {
    // Answers each alert with OK at once, as there is no screen here to tap on.
    PlatformManager::getInstance()->setAlertHook([](const std::string&, const auto& onOk) { onOk(); });
    iapManager& store = *iapManager::getIns();
    // The order of adding gives the index that buyItem() takes, and the name of a product tells
    // how its purchase ends.
    for (const char* id : {"sold", "owned", "failed", "cancelled"}) store.addIapInfo(id, true, 1000);
    store.initProductInfo(nullptr);
    EXPECT_EQ(takeJavaCalls(),
              "setBillingKey(392)addIAPInfo(sold,true)addIAPInfo(owned,true)addIAPInfo(failed,true)"
              "addIAPInfo(cancelled,true)updatePriceInfoIAP()");
    EXPECT_EQ(store.getIapPriceStrig(0), "₩1,000");
    EXPECT_EQ(store.getIapPriceStrig(1), "$1.00");

    // Products 0 and 1 are credited, the one already owned with "EMPTY" as its order. Products 2
    // and 3 report an error and credit nothing.
    int index = 0;
    for (const char* expected : {"credit(0,sold,1000,order)success()", "credit(1,owned,1000,EMPTY)success()",
                                 "error()", "error()"}) {
        EXPECT_TRUE(store.buyItem(index++, &log));
        EXPECT_EQ(outcome(), expected);
    }
    EXPECT_TRUE(store.restore(&log, false));
    // Restoring reports success without a second credit.
    EXPECT_EQ(outcome(), "success()");

    bool purchased = false;
    bool renewing = false;
    std::string date;
    EXPECT_TRUE(store.getIapPurchasedInfo(0, purchased, renewing, date));
    EXPECT_TRUE(purchased && renewing);
    // The store outlives the test but the log does not, so the store has to let go of it.
    store.clearDelegate(&log);
}

TEST_F(JvmServicesTest, SharingAndConsentReachTheirClasses) {
    EXPECT_TRUE(SnsManager::getInstance()->sendImageShare("title", "😀", "/image.png", {}));
    firebaseManager::initGDPR();
    EXPECT_EQ(takeJavaCalls(), "openShareLink(title,😀,/image.png)initGDPR()");
}

TEST_F(JvmServicesTest, EachStepOfTheActivityReachesTheGameServices) {
    using Kind = services::ActivityEvent::Kind;
    // Only fills the constructor's parameter. The events come from the real machine.
    java::VirtualMachine unused;
    services::LocalServices device(unused, {});
    // The Java side takes the step as a number, so both sides have to count the kinds alike.
    // Result must remain the last kind, or the loop would miss those after it.
    for (int step = 0; step <= static_cast<int>(Kind::Result); ++step) {
        EXPECT_TRUE(engine::jni::callStatic(PlatformManager::kHelperClass, "liveThrough", step));
        EXPECT_EQ(device.games().lastActivityEvent(), static_cast<Kind>(step));
    }
}

}  // namespace
