#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Mixer;

/// Names one play of an effect; never 0 for a file that exists.
using SoundId = unsigned;

/// Something that the audio engine was told to do.
struct AudioEvent {
    enum class Kind {
        PlayEffect,
        PauseEffect,
        ResumeEffect,
        StopEffect,
        PreloadEffect,
        UnloadEffect,
        PlayMusic,
        PauseMusic,
        ResumeMusic,
        StopMusic,
    };

    Kind kind;
    /// For playing, preloading and unloading.
    std::string file;
    bool loop = false;
    /// The play that is meant, or Audio::kAllEffects.
    SoundId sound = 0;
};

/// Effects and one piece of music, from resource files. It is silent until the host opens the sound card,
/// and where there is none, but takes every call all the same. Main thread only.
class Audio {
public:
    static constexpr SoundId kAllEffects = ~SoundId{0};

    static Audio& instance();

    /// False when there is no sound card.
    bool open();
    void close();

    /// Plays over whatever is sounding, with a gain from 0 to 1. A missing file is reported and gives 0.
    SoundId playEffect(const std::string& file, bool loop = false, float gain = 1);
    /// These do nothing to a play that has ended.
    void pauseEffect(SoundId sound);
    void resumeEffect(SoundId sound);
    void stopEffect(SoundId sound);
    /// Decodes the file now, so that its first play starts at once.
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);

    /// Replaces the music. A missing file is reported.
    void playMusic(const std::string& file, bool loop);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    void setMusicVolume(float volume);
    float musicVolume() const { return _musicVolume; }

    /// Whether the sound card is playing it at this moment.
    bool isAudible(SoundId sound) const;
    bool isMusicAudible() const;

    /// Lets a test listen, with or without a sound card. Empty to stop.
    void setListener(std::function<void(const AudioEvent&)> listener) { _listener = std::move(listener); }

private:
    Audio();
    ~Audio();
    void announce(const AudioEvent& event) const;

    std::unique_ptr<Mixer> _mixer;
    std::function<void(const AudioEvent&)> _listener;
    SoundId _lastSound = 0;
    float _musicVolume = 1;
};

}  // namespace engine
