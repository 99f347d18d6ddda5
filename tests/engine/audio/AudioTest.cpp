/*
 * Plays a short silent WAV through the Audio singleton, using SDL's dummy driver or a driver that
 * does not exist. Whether a play is audible is asked by the id that playEffect returned, and files
 * that fail to load are collected as missing resources. Each test opens the device itself and the
 * fixture closes it, since the singleton outlives the test.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "support/DeviceTest.h"
#include "support/SoundLog.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class AudioTest : public DeviceTest {
protected:
    AudioTest() {
        // 8-bit mono at 8000 Hz, 4096 samples.
        const std::string header =
            "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\x10\0\0"s;
        // 0x80 is the middle of unsigned 8-bit samples and thus silence; 4096 of them last 0.512
        // seconds.
        resources.write("tone.wav", header + std::string(4096, '\x80'));
    }
    ~AudioTest() override { audio.close(); }

    bool openWith(const char* driver) {
        // SDL reads the variable when audio is opened, so it has to be set first. It stays set for
        // later tests, which name their own driver.
        setenv("SDL_AUDIODRIVER", driver, 1);
        return audio.open();
    }

    Audio& audio = Audio::instance();
};

TEST_F(AudioTest, WithoutASoundCardItRunsSilent) {
    const SoundLog log;
    ASSERT_FALSE(openWith("none-such"));
    const SoundId sound = audio.playEffect("tone.wav", true);
    audio.playMusic("tone.wav", true);
    audio.playEffect("absent.wav");

    EXPECT_FALSE(audio.isAudible(sound));
    EXPECT_FALSE(audio.isMusicAudible());
    // One entry, although the file was asked for as effect and as music, and none for the absent
    // file, which is reported as missing instead.
    EXPECT_THAT(log.files(), ElementsAre("tone.wav"));
    EXPECT_THAT(takeMissingResources(), ElementsAre("sound: absent.wav"));
}

TEST_F(AudioTest, EachPlayIsControlledOnItsOwn) {
    ASSERT_TRUE(openWith("dummy"));
    const SoundId first = audio.playEffect("tone.wav", true);
    const SoundId second = audio.playEffect("tone.wav", true);
    const auto audible = [&] { return std::vector{audio.isAudible(first), audio.isAudible(second)}; };

    audio.pauseEffect(first);
    EXPECT_THAT(audible(), ElementsAre(false, true));
    // Addresses all effects, so the paused first one sounds again without its id.
    audio.resumeEffect(Audio::kAllEffects);
    audio.stopEffect(second);
    EXPECT_THAT(audible(), ElementsAre(true, false));

    // This play may get the channel that the second one left. Stopping the second again by its old
    // id must not silence it: an id stands for one play and not for a channel.
    const SoundId heirToTheChannel = audio.playEffect("tone.wav", true);
    audio.stopEffect(second);
    EXPECT_TRUE(audio.isAudible(heirToTheChannel));
}

TEST_F(AudioTest, WithEveryChannelBusyTheOldestPlayGivesWay) {
    ASSERT_TRUE(openWith("dummy"));
    // Has to be more than there are channels, or no play would need to give way.
    std::vector<SoundId> plays(40);
    for (SoundId& play : plays) play = audio.playEffect("tone.wav", true);
    EXPECT_FALSE(audio.isAudible(plays.front()));
    EXPECT_TRUE(audio.isAudible(plays.back()));
}

TEST_F(AudioTest, MusicPausesAndANewPieceStartsUnpaused) {
    ASSERT_TRUE(openWith("dummy"));
    audio.playMusic("tone.wav", true);
    EXPECT_TRUE(audio.isMusicAudible());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicAudible());
    // The pause belonged to the piece before and must not carry over.
    audio.playMusic("tone.wav", true);
    EXPECT_TRUE(audio.isMusicAudible());

    // A piece that cannot be loaded still ends the one that was playing.
    audio.playMusic(resources.write("broken.wav", "no sound"), true);
    EXPECT_FALSE(audio.isMusicAudible());
    EXPECT_EQ(takeMissingResources().size(), 1u);
}

}  // namespace
}  // namespace engine
