/*
 * Runs the game through starts, quits and restarts, and checks what its services keep between
 * them: settings, play time, profile, refill timer and notices. The services are reached through
 * singletons, and their state lies in files under the writable folder, so a restart shows what was
 * really saved. Time comes from Clock, which the tests move by hand. What a test wants the next
 * start to find, such as a stored file or a failing fetch, has to be set up before that start.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "_common/crypto/Cipher.h"
#include "_common/storage/SaveFile.h"
#include "engine/core/Clock.h"
#include "online/app/_noticeMgr.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "support/game/ScriptedGameTest.h"

using engine::Clock;

namespace {

_appInfoData& appInfo() {
    return zumbraCommonSvrMgr::getInstance()->appInfo;
}

_userInfoData& profile() {
    return zumbraCommonSvrMgr::getInstance()->userInfo;
}

using AppInfoTest = GameTest;

TEST_F(AppInfoTest, KeepsFetchedValuesForAStartWhoseFetchFails) {
    // Three of the fetched values show in the saved file: ads_chk_cnt 9 as adc, cur_ver as cver,
    // and use_reward false as u_rw 0. The rewards_val of 1 does not, as rw_val is 3. Only the
    // start of the text is compared, because the play time at its end varies.
    writable.write("remote_config.json",
                   R"({"ads_chk_cnt":9,"rewards_val":1,"cur_ver":"2.1","use_reward":false})");
    start();
    EXPECT_THAT(SaveFile("appinfo.dat").loadText(),
                testing::StartsWith(
                    R"({"D":{"cver":"2.1","mver":"1.0.0","c_s":600,"c_m":10,"c_f":10,"adc":9,"add":5,)"
                    R"("ascc":4,"faskip":10,"rw_val":3,"u_rw":0,"playtime":)"));
    quit();
    // The services have to exist before the start, so that the fetch made during it already fails.
    // The 9 and the false then come from the file of the first run.
    prepareServices();
    services->remoteConfig().setBehaviour(engine::Behaviour::Fail);
    start();
    EXPECT_EQ(std::tuple(appInfo()._nAdsCheckCnt, appInfo()._bUseReward), std::tuple(9u, false));
}

// A missing file and an empty one give 600, 10, 10, 10, while contents that cannot be used give 0,
// 0, 0, 5. The last case is valid JSON, but its key is a small "d" where the game writes "D", so
// its 7 is not taken.
TEST_F(AppInfoTest, SettingsThatAreNoJsonOrHaveNoContentTakeTheConstructorValuesAndAreKept) {
    const struct {
        std::string bytes;
        bool isThere;
    } cases[] = {
        {"", false},
        {"", true},
        {AESEncryptWithDevice("no JSON"), true},
        {AESEncryptWithDevice(R"({"d":{"c_s":7}})"), true},
    };
    for (const auto& c : cases) {
        if (c.isThere) writable.write("document/config/appinfo.dat", c.bytes);
        start();
        const bool fromConstructor = !c.bytes.empty();
        EXPECT_EQ(std::tuple(appInfo()._nChargeSecs, appInfo()._nChargeMax, appInfo()._nChargeFirst,
                             appInfo()._nFullAdsSkipMinutes),
                  fromConstructor ? std::tuple(0u, 0u, 0u, 5u) : std::tuple(600u, 10u, 10u, 10u))
            << c.bytes;
        // Rejected bytes are kept unchanged under the .bad name. For the two empty cases this also
        // holds when there is no such file, because a missing file reads as empty text.
        EXPECT_EQ(writable.read("document/config/appinfo.dat.bad"), c.bytes);
        quit();
        // Without this, the files of one case would still be there in the next, and the first case
        // needs a folder without settings.
        std::filesystem::remove_all(writable.path("document/config"));
    }
}

TEST_F(AppInfoTest, CountsPlayTimeOutsideNestedPausesAndAcrossStarts) {
    start();
    const double before = appInfo().getPlayTimeSecs();
    Clock::advance(100);
    appInfo().pausePlayTime();
    appInfo().pausePlayTime();
    // Pauses are counted: after two of them, one resume leaves the clock stopped, so the 1000
    // seconds do not count. The total is 100 + 10 = 110.
    appInfo().resumePlayTime();
    Clock::advance(1000);
    appInfo().resumePlayTime();
    Clock::advance(10);
    EXPECT_NEAR(appInfo().getPlayTimeSecs() - before, 110, 1e-3);
    restart();
    // The 10 seconds after the pauses are lost in this restart: 110 would lie outside the
    // tolerance of 5 around 100.
    EXPECT_NEAR(appInfo().getPlayTimeSecs(), 100, 5) << "the first pause saved";
}

using ProfileTest = GameTest;

TEST_F(ProfileTest, AnotherAccountKeepsTheChosenNameAndAvatar) {
    start();
    myPlayerInfo().customName = "Chosen name";
    myPlayerInfo().customImgUrl = "7";
    gameManager()._bGcUserInfoChanged = false;
    // The same player coming in again is no change; only the different id below raises the flag.
    profile().receiveGamecenterUserInfo(PLAYER_INFO(myPlayerInfo()));
    EXPECT_FALSE(gameManager()._bGcUserInfoChanged);
    profile().receiveGamecenterUserInfo({.id = "other", .name = "Other"});
    EXPECT_TRUE(gameManager()._bGcUserInfoChanged);

    quit();
    launch();
    EXPECT_EQ(myPlayerInfo().id, "other");
    EXPECT_EQ(myPlayerInfo().getRealUserName(true), "Chosen name");
    EXPECT_EQ(myPlayerInfo().getRealImgUrl(), "7");
    EXPECT_FALSE(profile()._bFirstRun);
}

// Stands in for a game with something to refill: it holds the stock and remembers the last
// countdown it was told to show.
struct Energy final : ChargeHooks {
    std::uint64_t getChargeItemValue() override { return count; }
    void addChargedItemOnTime(int added) override { count += added; }
    void showChargeRemainSecs(int seconds) override { shown = seconds; }

    std::uint64_t count = 7;
    int shown = 0;
};

using ChargeTest = GameTest;

TEST_F(ChargeTest, RefillsForTheTimeGoneByAndStopsWhenFull) {
    start();
    EXPECT_FALSE(zumbraCommonSvrMgr::getInstance()->charge.startAndStopTimer())
        << "this game has nothing to refill";

    Energy energy;
    _chargeManager charge(energy, appInfo(), profile());
    // With an interval of 600 seconds, 1500 seconds hold two whole intervals: the stock goes from
    // 7 to 9, the start moves on by 1200, and 300 seconds remain. As the limit is 10, those 300
    // are also the time until full.
    const double begun = profile()._dChargeStart = Clock::wallTime() - 1500;
    ASSERT_TRUE(charge.startAndStopTimer());
    driver->frame();
    EXPECT_EQ(std::tuple(energy.count, energy.shown), std::tuple(9u, 300));
    EXPECT_DOUBLE_EQ(profile()._dChargeStart, begun + 1200);
    EXPECT_NEAR(charge.getChargeMaxRemainSecs(), 300, 0.1);

    Clock::setWallTime(begun - 5000);
    driver->frame();
    EXPECT_EQ(std::tuple(energy.count, energy.shown), std::tuple(9u, 600))
        << "a clock set back starts the interval anew";

    // This is time for 166 intervals, but only one item is added, because the limit of 10 is
    // reached. A full stock shows -1 and resets the start to 0.
    Clock::advance(100000);
    driver->frame();
    EXPECT_EQ(std::tuple(energy.count, energy.shown), std::tuple(10u, -1));
    EXPECT_EQ(profile()._dChargeStart, 0);
}

class NoticeTest : public ScriptedGameTest {
protected:
    static _noticeMgr& mailbox() { return *_noticeMgr::getInstance(); }

    void comeBackFromBackground() {
        driver->minimize();
        driver->restore();
        runPosted();
    }
};

TEST_F(NoticeTest, AnEmptyMailboxDoesNothing) {
    start();
    const auto requests = javaHelper.requests();
    EXPECT_EQ(mailbox().getFirstItem(), nullptr);
    mailbox().gotoAppInstall();
    mailbox().deleteAt(0);
    EXPECT_EQ(javaHelper.requests(), requests);
    EXPECT_EQ(writable.read("document/config/mailinfo.dat"), "");
}

TEST_F(NoticeTest, ANoticeExpiresDaysAfterItWasFirstShown) {
    start();
    // The second notice for the same appId is not added again.
    for (int twice = 0; twice < 2; ++twice) mailbox().addItem({.appId = "org.other", .days = 5});
    ASSERT_EQ(mailbox().getItems().size(), 1u);
    // Looking through the list does not start the expiry, so the remaining time is still 999999.
    // getFirstItem() does start it, and from then on 5 days, or 432000 seconds, are left.
    EXPECT_EQ(mailbox().getItems()[0].getRemainSec(), 999999);
    EXPECT_NEAR(mailbox().getFirstItem()->getRemainSec(), 5 * 86400, 1);

    restart();
    ASSERT_EQ(mailbox().getItems().size(), 1u);
    Clock::advance(6 * 86400);
    comeBackFromBackground();
    EXPECT_TRUE(mailbox().getItems().empty());
}

TEST_F(NoticeTest, AnInstallationThatWasWaitedForIsReportedOnce) {
    // The installation is noticed in two ways: when the game comes back from the background, and
    // when it starts anew.
    for (const bool whileRunning : {true, false}) {
        restart();
        const std::string appId = whileRunning ? "org.a" : "org.b";
        mailbox().addItem({.type = NOTICE_APP_INSTALL, .appId = appId});
        mailbox().gotoAppInstall();
        EXPECT_EQ(javaHelper.requests().back(), "openIntent market://details?id=" + appId);
        // The only application that the desktop reports as installed is the one of its own id.
        javaHelper.profile().packageId = appId;
        whileRunning ? comeBackFromBackground() : restart();
        awaitReplies();
    }
    // One more start, with nothing left to wait for, must not report again; the list below would
    // then have a third entry.
    restart();
    EXPECT_THAT(bodiesOf("app_install"),
                testing::ElementsAre("AID=org.a&AN=kivo&OS=A", "AID=org.b&AN=kivo&OS=A"));
    EXPECT_EQ(SaveFile("mailinfo.dat", SaveFile::Layout::Bare).loadText(),
              R"({"MB":[],"IDS":{"wait":"","remove":"org.a|org.b"}})");
}

}  // namespace
