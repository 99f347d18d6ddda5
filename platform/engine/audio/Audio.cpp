/*
 * Fronts the mixer with calls that work whether or not a sound card is open. A call that names a
 * file to play or preload first resolves it to a full path; then the mixer acts, if there is one,
 * and the listener is told. The listener hears the name as the caller gave it, while the mixer
 * gets the path.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Files.h"
#include "engine/core/MissingResource.h"

namespace engine {
namespace {

using Kind = AudioEvent::Kind;

std::string locate(const std::string& file) {
    std::string path = files::resolve(file);
    if (path.empty()) reportMissingResource("sound", file);
    return path;
}

}  // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

Audio& Audio::instance() {
    // Never destroyed: at exit SDL may be gone already.
    static auto* const audio = new Audio;
    return *audio;
}

bool Audio::open() {
    if (!_mixer) _mixer = Mixer::open();
    // A new mixer knows nothing of a volume set while there was none, so the kept one is handed
    // over.
    setMusicVolume(_musicVolume);
    return _mixer != nullptr;
}

void Audio::close() {
    _mixer.reset();
}

SoundId Audio::playEffect(const std::string& file, bool loop, float gain) {
    const std::string path = locate(file);
    if (path.empty()) return 0;
    // Counts up even without a mixer, so callers still get an id, and the mixer can take the
    // lowest id as the oldest play.
    const SoundId sound = ++_lastSound;
    if (_mixer) _mixer->play(sound, path, loop, gain);
    announce({Kind::PlayEffect, file, loop, sound});
    return sound;
}

void Audio::pauseEffect(SoundId sound) {
    if (_mixer) _mixer->pause(sound);
    announce({.kind = Kind::PauseEffect, .sound = sound});
}

void Audio::resumeEffect(SoundId sound) {
    if (_mixer) _mixer->resume(sound);
    announce({.kind = Kind::ResumeEffect, .sound = sound});
}

void Audio::stopEffect(SoundId sound) {
    if (_mixer) _mixer->stop(sound);
    announce({.kind = Kind::StopEffect, .sound = sound});
}

void Audio::preloadEffect(const std::string& file) {
    const std::string path = locate(file);
    if (path.empty()) return;
    if (_mixer) _mixer->load(path);
    announce({Kind::PreloadEffect, file});
}

void Audio::unloadEffect(const std::string& file) {
    if (_mixer) _mixer->unload(files::resolve(file));
    announce({Kind::UnloadEffect, file});
}

void Audio::playMusic(const std::string& file, bool loop) {
    const std::string path = locate(file);
    // A missing file ends the old music too, and the listener hears StopMusic instead of
    // PlayMusic.
    if (path.empty()) return stopMusic();
    if (_mixer) _mixer->playMusic(path, loop);
    announce({Kind::PlayMusic, file, loop});
}

void Audio::pauseMusic() {
    if (_mixer) _mixer->pauseMusic();
    announce({Kind::PauseMusic});
}

void Audio::resumeMusic() {
    if (_mixer) _mixer->resumeMusic();
    announce({Kind::ResumeMusic});
}

void Audio::stopMusic() {
    if (_mixer) _mixer->stopMusic();
    announce({Kind::StopMusic});
}

void Audio::setMusicVolume(float volume) {
    // Kept whether or not a mixer is open, for musicVolume() and the next open().
    _musicVolume = volume;
    if (_mixer) _mixer->setMusicVolume(volume);
}

bool Audio::isAudible(SoundId sound) const {
    return _mixer && _mixer->isAudible(sound);
}

bool Audio::isMusicAudible() const {
    return _mixer && _mixer->isMusicAudible();
}

void Audio::announce(const AudioEvent& event) const {
    if (_listener) _listener(event);
}

}  // namespace engine
