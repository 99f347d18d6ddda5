/*
 * Checks which audio and vibration requests the sound manager makes, by reading a log of audio
 * events instead of listening. The fixture registers two effects and one piece of music. Effects
 * are posted to the main thread, so the tests run the posted work before they look at the log.
 * Switches for music, effects and vibration decide what gets through and are kept across a
 * restart.
 */
#include <gmock/gmock.h>

#include <thread>

#include "_common/media/SoundManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "support/DeviceTest.h"
#include "support/SoundLog.h"

namespace {

using testing::ElementsAre;
using enum SoundManager::EffectType;
using enum engine::AudioEvent::Kind;

class SoundManagerTest : public DeviceTest {
protected:
    static constexpr int kMusic = 100;

    SoundManagerTest() {
        // The files are empty, as the tests look at events and not at sound.
        for (const char* file : {"normal.wav", "game.wav", "music.mp3"}) resources.write(file, "");
        // Both effects share the number 500, so an effect is identified by its type and number
        // together.
        sound.addEffectFile(EFFECT_NORMAL, 500, "normal.wav");
        sound.addEffectFile(EFFECT_GAME, 500, "game.wav");
        sound.addBgmFile(kMusic, "music.mp3", 0.2f);
    }

    SoundManager& sound = *SoundManager::getInstance();
    SoundLog log;
};

TEST_F(SoundManagerTest, RegisteredEffectsPlayOnTheMainThreadWhileTheirSwitchIsOn) {
    const auto playAll = [&] {
        // EFFECT_ALL is no type that can be played and 999 is not registered, so a round gives two
        // sounds with all switches on and one after the normal effects are switched off.
        for (const auto type : {EFFECT_ALL, EFFECT_NORMAL, EFFECT_GAME}) sound.playEffect(type, 500);
        sound.playEffect(EFFECT_NORMAL, 999);
    };
    // The temporary thread is joined at once. Its requests are posted but must not have played
    // yet.
    std::jthread(playAll).join();
    EXPECT_TRUE(log.events.empty());
    runPosted();
    sound.setEFFNormal(false);
    playAll();
    runPosted();
    EXPECT_THAT(log.files(), ElementsAre("normal.wav", "game.wav", "game.wav"));
}

TEST_F(SoundManagerTest, ADelayedEffectWaitsAndItsLastPlayCanBeStopped) {
    sound.playEffectWithDelay(EFFECT_NORMAL, 500, 1);
    advance(0.9);
    // Stopping does not cancel a play that is still waiting: the effect starts after one second
    // all the same.
    sound.stopEffect(EFFECT_NORMAL, 500);
    EXPECT_TRUE(log.events.empty());
    advance(0.2);
    // The game effect was not played, so this adds no event. The next call stops the normal one by
    // the id its play returned.
    sound.stopEffect(EFFECT_GAME, 500);
    sound.stopEffect(EFFECT_NORMAL, 500);
    ASSERT_EQ(log.events.size(), 2u);
    EXPECT_EQ(log.events[1].kind, StopEffect);
    EXPECT_EQ(log.events[1].sound, log.events[0].sound);
}

TEST_F(SoundManagerTest, APreloadedEffectIsLoadedOnceAndNotUnloaded) {
    sound.preloadEffect(EFFECT_NORMAL, 500);
    sound.preloadEffect(EFFECT_NORMAL, 500);
    // Covers both types. The normal effect was preloaded and stays loaded, while the game effect
    // is unloaded. The play request after it produces no event.
    sound.unloadEffect(EFFECT_ALL, 500);
    sound.playEffect(EFFECT_NORMAL, 500);
    runPosted();
    EXPECT_THAT(log.files(PreloadEffect), ElementsAre("normal.wav"));
    EXPECT_THAT(log.files(UnloadEffect), ElementsAre("game.wav"));
    EXPECT_EQ(log.count(PlayEffect), 0u);
}

TEST_F(SoundManagerTest, ABadTypeIsLogged) {
    std::string line;
    engine::setLogSink([&](engine::LogLevel, std::string_view, std::string_view message) { line = message; });
    sound.addEffectFile(EFFECT_ALL, 1, "normal.wav");
    // The sink refers to a local string, so it is taken out before that string goes.
    engine::setLogSink({});
    EXPECT_EQ(line, "_common/SoundManager function:addEffectFile line:111");
}

TEST_F(SoundManagerTest, MusicStartsOnceAtItsVolumeAndAnUnknownIdEndsIt) {
    sound.playBgm(kMusic, true);
    // The same music is already playing, so it is not started a second time.
    sound.playBgm(kMusic, true);
    EXPECT_EQ(engine::Audio::instance().musicVolume(), 0.2f);
    sound.playBgm(7, true);
    // The unknown id has ended the music for good, and there is nothing left to resume.
    sound.resumeBgm();
    EXPECT_THAT(log.files(PlayMusic), ElementsAre("music.mp3"));
    EXPECT_EQ(log.events.back().kind, StopMusic);
}

TEST_F(SoundManagerTest, MusicAskedForWhileSwitchedOffLoopsOnceResumed) {
    sound.setBGM(false);
    sound.playBgm(kMusic, false);
    EXPECT_EQ(log.count(PlayMusic), 0u);
    sound.setBGM(true);
    // The request made while the music was off is remembered and starts now. It loops although it
    // was asked for without looping.
    sound.resumeBgm();
    EXPECT_EQ(log.events.back().kind, PlayMusic);
    EXPECT_TRUE(log.events.back().loop);
}

TEST_F(SoundManagerTest, ComingBackResumesTheEffectsAndOnlyMusicThatWasPlaying) {
    const auto visitBackground = [&] {
        sound.pause();
        sound.resume();
    };
    // Three visits follow: with music playing, with it paused, and with it switched off. Only the
    // first resumes the music, but each one resumes the effects.
    sound.playBgm(kMusic, true);
    visitBackground();
    EXPECT_EQ(log.count(ResumeMusic), 1u);
    sound.pauseBgm();
    visitBackground();
    sound.setBGM(false);
    visitBackground();
    EXPECT_EQ(log.count(ResumeMusic), 1u);
    EXPECT_EQ(log.count(ResumeEffect), 3u);
}

TEST_F(SoundManagerTest, TheSwitchesSurviveARestart) {
    const auto switches = [] {
        // Fetches the instance anew on each call, because the fixture's reference was bound before
        // the restart.
        const SoundManager& now = *SoundManager::getInstance();
        return std::vector{now.isBGM(), now.isEFFNormal(), now.isEFFGame(), now.isTouchVibration(),
                           now.isMissVibration()};
    };
    EXPECT_THAT(switches(), ElementsAre(true, true, true, true, false));
    sound.setBGM(false);
    sound.setEFFGame(false);
    sound.setMissVibration(true);
    restartProcess();
    EXPECT_THAT(switches(), ElementsAre(false, true, false, true, true));
}

TEST_F(SoundManagerTest, TouchVibrationsKeepTheirDistance) {
    // Adds no request, since this switch is off at first.
    sound.playMissVibration(9);
    // The calls come at 0, 0.03 and 0.06 seconds. The second is too close to the first and is
    // dropped. The third passes although it follows the dropped one by the same 0.03 seconds, so
    // the distance is measured from the last vibration that was really made.
    for (const int milliseconds : {1, 2, 3}) {
        sound.playTouchVibration(milliseconds);
        engine::Clock::advance(0.03);
    }
    EXPECT_THAT(javaHelper.requests(), ElementsAre("playVibration 1", "playVibration 3"));
}

}  // namespace
