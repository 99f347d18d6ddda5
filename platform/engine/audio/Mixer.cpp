/*
 * Plays effects on a fixed set of SDL_mixer channels and music on its own stream. Decoded effects
 * are cached by path, and _plays ties each channel to the id last started on it, which channelOf()
 * searches to turn an id back into a channel. Once a channel is reused, its former id is no longer
 * found and calls for it do nothing.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/MissingResource.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
/// 23 ms: a stone is heard as it lands, and a busy machine still keeps up.
constexpr int kBufferFrames = 1024;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

int toMixerVolume(float volume) {
    // SDL_mixer takes a negative volume as a query, not a setting, hence the clamp; 0.5 becomes 64
    // of 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    // The mixer stamps a pause with the tick count and reads a stamp of 0 as no pause, so a pause in
    // the first millisecond after the library started would be lost.
    while (SDL_GetTicks64() == 0) SDL_Delay(1);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    // Chunks and music must be freed before the mixer closes; the members' own destruction would
    // come after it.
    _music.reset();
    _effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::load(const std::string& path) {
    const auto [entry, isNew] = _effects.try_emplace(path);
    // A failed decode stays as a null entry: later calls report it again without reading the file,
    // until unload() drops it.
    if (isNew) entry->second.reset(Mix_LoadWAV(path.c_str()));
    if (!entry->second) reportMissingResource("sound", path);
    return entry->second.get();
}

void Mixer::play(SoundId sound, const std::string& path, bool loop, float gain) {
    Mix_Chunk* const effect = load(path);
    if (!effect) return;
    const int channel = channelForNewPlay();
    _plays[channel] = sound;
    Mix_Volume(channel, toMixerVolume(gain));
    Mix_PlayChannel(channel, effect, loop ? kForever : 0);
}

void Mixer::pause(SoundId sound) {
    if (const auto channel = channelOf(sound)) Mix_Pause(*channel);
}

void Mixer::resume(SoundId sound) {
    if (const auto channel = channelOf(sound)) Mix_Resume(*channel);
}

void Mixer::stop(SoundId sound) {
    if (const auto channel = channelOf(sound)) Mix_HaltChannel(*channel);
}

bool Mixer::isAudible(SoundId sound) const {
    const auto channel = channelOf(sound);
    // A paused channel still counts as playing. For kAllEffects these are totals: 3 playing with 1
    // paused is audible, 2 with 2 is not.
    return channel && Mix_Playing(*channel) > Mix_Paused(*channel);
}

void Mixer::playMusic(const std::string& path, bool loop) {
    _music.reset(Mix_LoadMUS(path.c_str()));
    if (!_music) return reportMissingResource("sound", path);
    Mix_PlayMusic(_music.get(), loop ? kForever : 1);
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(toMixerVolume(volume));
}

int Mixer::channelForNewPlay() const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    // Ids count up, so the lowest is the oldest: with ids 1 to 16 on channels 0 to 15, play 17
    // takes channel 0 and play 18 channel 1.
    return static_cast<int>(std::ranges::min_element(_plays) - _plays.begin());
}

std::optional<int> Mixer::channelOf(SoundId sound) const {
    if (sound == Audio::kAllEffects) return kEveryChannel;
    const auto found = std::ranges::find(_plays, sound);
    if (found == _plays.end()) return std::nullopt;
    return static_cast<int>(found - _plays.begin());
}

}  // namespace engine
