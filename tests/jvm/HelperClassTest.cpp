/*
 * Checks the bridge between PlatformManager and its Java helper class in both directions, on a
 * real Java machine. Questions must bring back converted answers, requests must arrive with their
 * arguments, and calls of the Java natives must reach the C++ side. The machine and its notes of
 * calls are shared by the tests of the process.
 */
#include <thread>

#include "JvmTest.h"
#include "_common/device/PlatformManager.h"
#include "_common/storage/PathManager.h"
#include "engine/core/Jni.h"
#include "engine/core/Scheduler.h"

namespace {

using engine::jni::callStatic;

constexpr const char* kHelper = PlatformManager::kHelperClass;

PlatformManager& platform() {
    return *PlatformManager::getInstance();
}

TEST_F(JvmTest, TheHelperClassAnswersEveryQuestion) {
    EXPECT_EQ(platform().getDeviceCountryCode(), "KR");
    EXPECT_EQ(platform().getDeviceLanguageCode(), "ko");
    // The emoji lies outside the 16-bit range, where JNI's modified UTF-8 differs from standard
    // UTF-8. A plain copy of the bytes would not come back equal.
    EXPECT_EQ(platform().getDeviceModel(), "오목 😀");
    EXPECT_EQ(platform().getDeviceOSVersion(), "14");
    // The half hour must survive the way through Java. 5.5 is exact in binary, so a plain
    // comparison will do.
    EXPECT_EQ(platform().getDeviceTimeZone(), 5.5f);
    EXPECT_EQ(platform().getDeviceUDID(), "02:00");
    EXPECT_EQ(platform().getAppVersion(), "2.5");
    EXPECT_EQ(platform().getHttpUserAgent(), "Agent");
    EXPECT_TRUE(platform().isAppInstalled(platform().getAppBundleID()));
    EXPECT_TRUE(platform().getPortraitOnDevice());
    EXPECT_TRUE(platform().isNetworkAvailable());
    EXPECT_TRUE(platform().isNetworkReachability3G());
}

TEST_F(JvmTest, TheHelperClassGetsEveryRequest) {
    // Drops what earlier tests left in the notes.
    takeJavaCalls();
    platform().setKeepScreenOn(true);
    platform().setPortraitOnDevice(true);
    platform().runURL("😀");
    platform().playVibration(30);
    platform().setBadgeIconCount(2);
    platform().setLocalNotification(1, "on", 2, 3);
    platform().clearLocalNotification(4, "", 5, 6);
    platform().clearAllLocalNotification();
    platform().runSystemGC();
    platform().removeNetworkChangedCallback();
    // A single string checks the order of the calls as well as their arguments. The caller gives
    // no title for a notification; it is added on the way.
    EXPECT_EQ(
        takeJavaCalls(),
        "setKeepScreenOn(true)setPortraitOnDevice(true)openIntent(😀)playVibration(30)setBadgeIconCount(2)"
        "setLocalNotification(1,Title,on,2,3)clearLocalNotification(4,Title,,5,6)"
        "clearAllLocalNotification()runSystemGC()unregistNetworkStateReceiver()");
}

TEST_F(JvmTest, TheHelperClassReachesItsNatives) {
    EXPECT_TRUE(callStatic(kHelper, "nativeApkExpansionFilePath", "/obb/😀"));
    EXPECT_EQ(platform().getApkExpansionFilePath(), "/obb/😀");

    int networkChanges = 0;
    platform().setNetworkChangedCallback([&] { ++networkChanges; });
    EXPECT_TRUE(callStatic(kHelper, "nativeSetInternalPath", "/internal"));
    EXPECT_TRUE(callStatic(kHelper, "nativeSetExternalPath", "/usr"));
    EXPECT_TRUE(callStatic(kHelper, "nativePerformDeviceOrientation", true));
    // The callback must not run inside the native call. The change is only posted, and arrives
    // when the main scheduler runs.
    EXPECT_EQ(networkChanges, 0);
    engine::Scheduler::main().runPosted();
    EXPECT_EQ(networkChanges, 1);
    // The path was given as "/usr" and gains its closing slash here.
    EXPECT_EQ(PathManager::getInstance()->getSDCardPath(), "/usr/");
    // The callback refers to the local counter, so it has to go before the test returns.
    platform().removeNetworkChangedCallback();
}

TEST_F(JvmTest, MissingMethodsAndExceptionsLeaveTheMachineUsable) {
    EXPECT_FALSE(callStatic("no/Class", "method"));
    // Java methods are found by name and signature, so a text in place of the number finds none.
    EXPECT_FALSE(callStatic(kHelper, "playVibration", "wrong type"));
    EXPECT_EQ(callStatic<std::string>(kCallsClass, "fail"), std::nullopt);
    // JNI allows hardly any call while an exception is pending. This answer shows that the one
    // before was cleared.
    EXPECT_EQ(platform().getAppVersion(), "2.5");
}

TEST_F(JvmTest, ANativeThreadIsAttachedWhenItCalls) {
    // A JNI environment belongs to one thread, and a thread that Java did not start has none until
    // it is attached.
    std::jthread([] { EXPECT_EQ(platform().getAppVersion(), "2.5"); }).join();
}

}  // namespace
