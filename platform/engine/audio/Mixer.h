#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Handle.h"

namespace engine {

/// The open sound card behind Audio. Files are given by their full paths.
class Mixer {
public:
    /// Null when there is no sound card.
    static std::unique_ptr<Mixer> open();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// The decoded effect, kept until it is unloaded; null when the file cannot be decoded.
    Mix_Chunk* load(const std::string& path);
    void unload(const std::string& path) { _effects.erase(path); }

    /// With every channel busy, the oldest play gives way.
    void play(SoundId sound, const std::string& path, bool loop, float gain);
    void pause(SoundId sound);
    void resume(SoundId sound);
    void stop(SoundId sound);
    bool isAudible(SoundId sound) const;

    void playMusic(const std::string& path, bool loop);
    void pauseMusic() { Mix_PauseMusic(); }
    void resumeMusic() { Mix_ResumeMusic(); }
    void stopMusic() { _music.reset(); }
    void setMusicVolume(float volume);
    bool isMusicAudible() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

private:
    static constexpr int kChannels = 16;

    Mixer() = default;
    int channelForNewPlay() const;
    std::optional<int> channelOf(SoundId sound) const;

    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> _effects;
    Handle<Mix_Music, Mix_FreeMusic> _music;
    /// The last play of each channel.
    std::array<SoundId, kChannels> _plays{};
};

}  // namespace engine
