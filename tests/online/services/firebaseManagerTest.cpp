/*
 * Tests firebaseManager over the local services: interstitials, videos, banners, remote values and
 * screen reports. Pacing depends on elapsed time, so tests move the clock by hand and collect the
 * answers in one shared list. A Behaviour sets how the services answer, and an answer held back
 * takes effect when settle() lets it through.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "ServicesTest.h"
#include "_common/media/SoundManager.h"
#include "_common/storage/SaveFile.h"
#include "engine/core/Clock.h"
#include "online/services/firebaseManager.h"
#include "ui_toolkit/Sounds.h"

namespace {

using engine::Behaviour;
using testing::ElementsAre;

class AdsTest : public ServicesTest {
protected:
    static firebaseManager& ads() { return *firebaseManager::getInstance(); }
    static _appInfoData& appInfo() { return zumbraCommonSvrMgr::getInstance()->appInfo; }

    auto noteAnswer() {
        return [this](bool answer) { answers.push_back(answer); };
    }
    bool seesBanner() const { return driver.findNamed("services.banner") != nullptr; }

    /// Plays one step of a pacing script and answers "!" for an advertisement, "-" for none, or the step.
    char play(char step) {
        if (step == 'm') engine::Clock::advance(60);
        if (step == 'M') engine::Clock::advance(600);
        if (step == 'v') watchVideo();
        if (step != 'r' && step != 'f') return step;

        answers.clear();
        const bool shown = ads().showInterstitialAds(noteAnswer(), step == 'f');
        if (shown) closeDialog();
        // One answer is due in either case: true once the advertisement is closed, false when none
        // was shown.
        EXPECT_THAT(answers, ElementsAre(shown));
        return shown ? '!' : '-';
    }

    void watchVideo() {
        EXPECT_TRUE(ads().showVideoAds(noteAnswer()));
        advance(services::LocalAds::kVideoSeconds + 0.1);
        settle();
    }

    std::vector<bool> answers;
};

TEST_F(AdsTest, InterstitialsArePaced) {
    // r: a request, f: a flagged one, m: a minute passes, M: ten do, v: a video is watched.
    const std::pair<std::string, std::string> cases[] = {
        {"rrrrrr mmmmmmmmm r m rrrrr", "------ mmmmmmmmm - m ----!"},  // Early requests do not count.
        {"M rrrrr M rrrrr", "M ----! M ----!"},
        {"M rrrrr rrrrrr mmmm r m r", "M ----! ------ mmmm - m !"},  // The count waits for the minutes.
        {"M ffff ffff ffff ffff ffff", "M ---- ---- ---- ---- ---!"},
        {"M rrrr ffff", "M ---- ---!"},
        {"M rrrr fff v M rrrr ffff", "M ---- --- v M ---- ---!"},  // A reward resets both counts,
        {"M v rrrrr mmmmm r", "M v ----- mmmmm !"},                // and the time.
    };
    for (const auto& [script, expected] : cases) {
        // Removed before the restart so that play time begins at zero; otherwise the minutes of
        // one case would count in the next.
        SaveFile("appinfo.dat").remove();
        restart();
        ASSERT_LT(appInfo().getPlayTimeSecs(), 1);
        std::string seen;
        for (const char step : script) seen += play(step);
        EXPECT_EQ(seen, expected) << script;
    }
}

TEST_F(AdsTest, AFullScreenAdSuspendsBannerMusicAndPlayTimeAndRestoresWhatWasOn) {
    start();
    SoundManager& sound = *SoundManager::getInstance();
    sound.playBgm(BGM_GAME);
    // The first round has banner and music on, the second off, since closing the advertisement
    // must bring back the earlier state, not switch both on.
    for (const bool on : {true, false}) {
        ads().showBannerAds(on);
        if (!on) sound.pauseBgm();
        screenshot(on ? "banner" : "none");
        ASSERT_TRUE(ads().showInterstitialAdsForce(noteAnswer()));
        settle();
        EXPECT_FALSE(ads().showInterstitialAdsForce({})) << "one is being shown";
        const double played = appInfo().getPlayTimeSecs();
        screenshot("interstitial");
        // The screenshot lets 0.3 seconds pass, none of which may count as play time.
        EXPECT_EQ(appInfo().getPlayTimeSecs(), played);
        EXPECT_FALSE(seesBanner());
        EXPECT_TRUE(sound.isBgmPaused());

        driver.back();
        settle();
        EXPECT_GT(appInfo().getPlayTimeSecs(), played);
        EXPECT_EQ(seesBanner(), on);
        EXPECT_EQ(sound.isBgmPaused(), !on);
    }
    EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(AdsTest, AVideoRewardsOnlyWhenWatchedToItsEnd) {
    start();
    watchVideo();
    EXPECT_FALSE(seesDialog());
    EXPECT_FALSE(ads().isAvaivableShowVideo(60));

    // isAvaivableShowVideo(60) was just false, yet the video can be shown: the wait is something
    // the caller asks about, not a bar inside showVideoAds().
    ASSERT_TRUE(ads().showVideoAds(noteAnswer()));
    advance(1);
    screenshot("video");
    EXPECT_TRUE(driver.findText("2"));
    closeDialog();
    // Runs on after the early closing, so that a reward given late would appear in the answers.
    advance(5);
    settle();
    EXPECT_THAT(answers, ElementsAre(true, false));
    engine::Clock::advance(60);
    EXPECT_TRUE(ads().isAvaivableShowVideo(60));
}

TEST_F(AdsTest, NothingIsShownUntilTheServiceHasAnsweredWell) {
    for (const Behaviour behaviour : {Behaviour::Stall, Behaviour::Fail}) {
        device->ads().setBehaviour(behaviour);
        start();
        ads().showBannerAds(true);
        EXPECT_FALSE(ads().showInterstitialAdsForce(noteAnswer()));
        EXPECT_FALSE(ads().showVideoAds(noteAnswer()));
        EXPECT_FALSE(seesBanner());
    }
    EXPECT_THAT(answers, ElementsAre(false, false, false, false));
}

TEST_F(AdsTest, ABannerAskedForEarlyComesWhenReadyAndRemovingAdsLeavesOnlyVideos) {
    device->ads().setBehaviour(Behaviour::Stall);
    start();
    // Asked for while the service is stalled, the banner is remembered and appears without a
    // second call once the service answers.
    ads().showBannerAds(true);
    device->ads().setBehaviour(Behaviour::Answer);
    settle();
    ASSERT_TRUE(seesBanner());
    EXPECT_EQ(driver.findNamed("services.banner")->height(), ads().getAdsHeight());
    driver.director().view().setDesignSize({1080, 1917});
    EXPECT_EQ(ads().getAdsHeight(), 168.75f);

    ads().adsRemove();
    EXPECT_FALSE(seesBanner());
    // The removal outlasts a restart, while videos stay available.
    restart();
    ads().showBannerAds(true);
    EXPECT_FALSE(seesBanner());
    EXPECT_EQ(ads().getAdsHeight(), 0);
    EXPECT_FALSE(ads().showInterstitialAdsForce({}));
    EXPECT_TRUE(ads().isAvaivableShowVideo(0));
}

TEST_F(AdsTest, AnswersThatComeAfterTheManagersEndAreDropped) {
    start();
    // Set after start(), when the video can already be shown, so just its answer is held back.
    device->ads().setBehaviour(Behaviour::Stall);
    watchVideo();
    // The managers end while the services live on and still hold the answer. Delivering it must
    // reach no callback and must not create the manager again, hence the check through
    // peekInstance().
    restartProcess();
    device->ads().setBehaviour(Behaviour::Answer);
    settle();
    EXPECT_THAT(answers, ElementsAre());
    EXPECT_EQ(firebaseManager::peekInstance(), nullptr);
}

TEST_F(AdsTest, RemoteValuesReplaceDefaultsOnlyAfterAGoodFetch) {
    start();
    const auto fetch = [&](const char* file) {
        writable.write("remote_config.json", file);
        ads().setRCValueDefault({{"count", 1}, {"name", "default"}, {"flag", false}}, noteAnswer());
        settle();
    };
    // The closing brace is missing: the default stays and the callback is not called.
    fetch(R"({"count": 2)");
    EXPECT_THAT(answers, ElementsAre());
    EXPECT_EQ(ads().getRCValueInt64("count"), 1);

    // 5000000000 does not fit in 32 bits, the text "true" is read as a flag, and the absent name
    // keeps its default.
    fetch(R"({"count": 5000000000, "flag": "true"})");
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(ads().getRCValueInt64("count"), 5000000000);
    EXPECT_EQ(ads().getRCValueString("name"), "default");
    EXPECT_TRUE(ads().getRCValueBool("flag"));
}

TEST_F(AdsTest, ScreensAreReportedInSessions) {
    ads().setScreenForAnalytics("early", "kivo");
    start();
    // Four seconds after a, b still belongs to session 1; six seconds after b, c opens session 2.
    // The report made before start() is not in the log.
    for (const auto& [screen, pause] : {std::pair("a", 4), {"b", 6}, {"c", 0}}) {
        ads().setScreenForAnalytics(screen, "kivo");
        engine::Clock::advance(pause);
    }
    settle();
    EXPECT_THAT(writable.read("services/analytics.log"),
                testing::MatchesRegex("[0-9]+\t1\ta\tkivo\n[0-9]+\t1\tb\tkivo\n[0-9]+\t2\tc\tkivo\n"));
}

TEST_F(AdsTest, AnAnalyticsLogThatIsNoFileIsKeptAsideUnopened) {
    const std::string log = writable.path("services/analytics.log");
    std::filesystem::create_directories(writable.path("services"));
    ASSERT_EQ(mkfifo(log.c_str(), 0600), 0);
    // With a reader at the other end, a write into the FIFO would neither wait nor fail.
    const int reader = ::open(log.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    start();
    for (const char* screen : {"a", "b"}) ads().setScreenForAnalytics(screen, "kivo");
    settle();
    char byte = 0;
    // Zero means there is no writer, a negative result that nothing waits to be read: either way
    // no byte went into the FIFO.
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
    // The FIFO is moved aside under .bad, and a new log starts in its place with both reports in
    // session 1.
    EXPECT_TRUE(std::filesystem::is_fifo(log + ".bad"));
    EXPECT_THAT(writable.read("services/analytics.log"),
                testing::MatchesRegex("[0-9]+\t1\ta\tkivo\n[0-9]+\t1\tb\tkivo\n"));
}

}  // namespace
