/*
 * Checks the device queries against a simulated Java side that supplies the answers and records
 * the requests it gets. The tests cover values passed through, defaults when the Java class is
 * gone, outgoing requests and an incoming network change. What Java reports is only posted, so
 * runPosted has to run before its effect shows.
 */
#include <gmock/gmock.h>

#include "_common/device/HelperNatives.h"
#include "_common/device/PlatformManager.h"
#include "support/DeviceTest.h"

namespace {

using testing::ElementsAre;

class PlatformManagerTest : public DeviceTest {
protected:
    PlatformManager& platform = *PlatformManager::getInstance();
};

TEST_F(PlatformManagerTest, ReportsWhatTheJavaSideSays) {
    javaHelper.profile() = {"ko", "", "Box", "6.1", "Kivo", "2.5", "org.kivo"};
    EXPECT_EQ(platform.getDeviceLanguageCode(), "ko");
    EXPECT_EQ(platform.getDeviceCountryCode(), "en");
    EXPECT_EQ(platform.getDeviceOSVersion(), "6.1");
    EXPECT_EQ(platform.getAppVersion(), "2.5");
    EXPECT_TRUE(platform.isAppInstalled(platform.getAppBundleID()));
    EXPECT_FALSE(platform.isAppInstalled("org.other"));

    EXPECT_EQ(platform.getHttpUserAgent(), "Kivo/2.5 (Box)");
    // The user agent is composed once and then kept, so a later change of the model does not show
    // in it.
    javaHelper.profile().model = "Changed";
    EXPECT_EQ(platform.getHttpUserAgent(), "Kivo/2.5 (Box)");

    platform.setPortraitOnDevice(false);
    EXPECT_FALSE(platform.isPortraitOnDevice());
    EXPECT_TRUE(platform.getLandscapeOnDevice());
}

TEST_F(PlatformManagerTest, MissingMethodsGiveTheDefaults) {
    // Without the class no Java method can be found: a request such as runURL does nothing, and
    // each query answers its default.
    javaVm.removeClass(PlatformManager::kHelperClass);
    platform.runURL("https://example.org");
    EXPECT_EQ(platform.getDeviceLanguageCode(), "en");
    EXPECT_EQ(platform.getAppVersion(), "1.0");
    EXPECT_EQ(platform.getDeviceModel(), "");
    EXPECT_EQ(platform.getDeviceTimeZone(), 0);
    EXPECT_FALSE(platform.isNetworkAvailable());
}

TEST_F(PlatformManagerTest, StoreLinksAndNotificationsCarryTheSettings) {
    AppSettings::get().publisherName = "A & B";
    AppSettings::get().packageId = "org.kivo";
    // Without a package id the link searches for the publisher, whose name is encoded for a URL:
    // "A & B" becomes "A+%26+B".
    platform.runAppStore("");
    platform.runAppStore("org.other");
    // The update goes to the package id in the settings, not to the one opened last.
    platform.sendAppUpdate();
    platform.setLocalNotification(1, "text", 2, 3);
    EXPECT_THAT(
        javaHelper.requests(),
        ElementsAre("openIntent market://search?q=pub:A+%26+B", "openIntent market://details?id=org.other",
                    "openIntent market://details?id=org.kivo", "setLocalNotification 1 Kivo text 2 3"));
}

TEST_F(PlatformManagerTest, ANetworkChangeReachesTheCallbackOnTheMainThreadUntilItIsRemoved) {
    javaVm.linkNative(PlatformManager::kHelperClass, "nativeChangedNetworkState",
                      Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeChangedNetworkState);
    std::vector<bool> seen;
    platform.setNetworkChangedCallback([&] { seen.push_back(platform.isNetworkAvailable()); });
    javaHelper.setNetworkAvailable(false);
    EXPECT_TRUE(seen.empty());
    runPosted();

    javaHelper.setNetworkAvailable(true);
    // The change is already posted but not yet delivered. Removal counts at delivery, so only the
    // first change is seen.
    platform.removeNetworkChangedCallback();
    runPosted();
    EXPECT_THAT(seen, ElementsAre(false));
}

}  // namespace
