#include "_common/media/SoundManager.h"

#include "_common/device/PlatformManager.h"
#include "_common/storage/ZumbraUserDefaultManager.h"
#include "_common/text/StrUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace {

using engine::Audio;

enum BuiltInEffect { kClickEffect, kDeleteEffect, kSendEffect };

constexpr double kTouchVibrationGap = 0.04;
/// The number by which the log has always named the refusal of a bad effect type.
constexpr int kBadTypeLine = 111;

Audio& audio() {
    return Audio::instance();
}

}  // namespace

SoundManager::Switch::Switch(const char* settingKey, bool fallback)
    : key(settingKey), on(ZumbraUserDefaultManager::getBoolForKey(settingKey, fallback)) {}

void SoundManager::Switch::set(bool value) {
    on = value;
    ZumbraUserDefaultManager::setBoolForKey(key, value);
    ZumbraUserDefaultManager::flush();
}

SoundManager::SoundManager() {
    addEffectFile(EFFECT_NORMAL, kClickEffect, "commonlib/sound/common_snd_click.wav");
    addEffectFile(EFFECT_NORMAL, kDeleteEffect, "commonlib/sound/common_snd_delete.wav");
    addEffectFile(EFFECT_NORMAL, kSendEffect, "commonlib/sound/common_snd_send.wav");
}

SoundManager::~SoundManager() {
    engine::Scheduler::main().cancelAll(this);
    unloadAllEffect(EFFECT_ALL, true);
}

void SoundManager::addEffectFile(EffectType type, int id, const std::string& file) {
    if (EffectTable* const table = tableOf(type)) {
        table->effects[id] = {file};
    } else {
        engine::log(
            engine::LogLevel::Error, engine::kAssertionTag,
            StrUtil::format("%s function:%s line:%d", "_common/SoundManager", __func__, kBadTypeLine));
    }
}

void SoundManager::addBgmFile(int id, const std::string& file, float volume) {
    _mapBgm[id] = {file, volume};
}

void SoundManager::preloadEffect(EffectType type, int id) {
    if (!isEFFNormal()) return;
    for (EffectTable* const table : tablesOf(type)) {
        const auto found = table->effects.find(id);
        if (found == table->effects.end() || found->second.preloaded) continue;
        audio().preloadEffect(found->second.file);
        found->second.preloaded = true;
    }
}

void SoundManager::preloadAllEffect(EffectType type) {
    for (const EffectTable* const table : tablesOf(type)) {
        for (const auto& [id, effect] : table->effects) audio().preloadEffect(effect.file);
    }
}

void SoundManager::unloadEffect(EffectType type, int id) {
    for (EffectTable* const table : tablesOf(type)) {
        const auto removed = table->effects.extract(id);
        if (removed && !removed.mapped().preloaded) audio().unloadEffect(removed.mapped().file);
    }
}

void SoundManager::unloadAllEffect(EffectType type, bool clear) {
    for (EffectTable* const table : tablesOf(type)) {
        for (const auto& [id, effect] : table->effects) {
            if (!effect.preloaded) audio().unloadEffect(effect.file);
        }
        if (clear) table->effects.clear();
    }
}

void SoundManager::playEffect(EffectType type, int id, bool loop, float gain) {
    playEffectReal(type, id, loop, gain);
}

void SoundManager::playEffectReal(EffectType type, int id, bool loop, float gain) {
    engine::runOnMainThread([=] {
        if (SoundManager* const manager = peekInstance()) manager->startEffect(type, id, loop, gain);
    });
}

void SoundManager::playEffectWithDelay(EffectType type, int id, float delay, bool loop, float gain) {
    if (!isEFFNormal()) return;
    engine::Scheduler::main().after(this, "playEffectWithDelay", delay,
                                    [=, this] { playEffectReal(type, id, loop, gain); });
}

void SoundManager::playDefaultClick() {
    playEffect(EFFECT_NORMAL, kClickEffect);
}

void SoundManager::playDefaultDelete() {
    playEffect(EFFECT_NORMAL, kDeleteEffect);
}

void SoundManager::playDefaultSend() {
    playEffect(EFFECT_NORMAL, kSendEffect);
}

void SoundManager::pauseEffect(EffectType type, int id) {
    controlLastPlay(type, id, &Audio::pauseEffect);
}

void SoundManager::resumeEffect(EffectType type, int id) {
    controlLastPlay(type, id, &Audio::resumeEffect);
}

void SoundManager::stopEffect(EffectType type, int id) {
    controlLastPlay(type, id, &Audio::stopEffect);
}

void SoundManager::pauseAllEffects() {
    audio().pauseEffect(Audio::kAllEffects);
}

void SoundManager::resumeAllEffects() {
    audio().resumeEffect(Audio::kAllEffects);
}

void SoundManager::stopAllEffects() {
    audio().stopEffect(Audio::kAllEffects);
}

void SoundManager::playBgm(int id, bool loop) {
    if (_bBgmPlaying && _nBgmId == id) return;
    stopBgm();
    const auto found = _mapBgm.find(id);
    _nBgmId = found == _mapBgm.end() ? kNoBgm : id;
    if (found == _mapBgm.end() || !isBGM()) return;

    const BgmData& bgm = found->second;
    _bBgmPlaying = true;
    _bBgmPaused = false;
    // The volume first, or the opening moment would sound at the old one.
    setBgmVolume(bgm.volume >= 0 ? bgm.volume : _fBgmVolume);
    audio().playMusic(bgm.file, loop);
}

void SoundManager::stopBgm() {
    _bBgmPlaying = false;
    audio().stopMusic();
}

void SoundManager::pauseBgm() {
    if (!_bBgmPlaying) return;
    _bBgmPaused = true;
    audio().pauseMusic();
}

void SoundManager::resumeBgm() {
    if (!_bBgmPlaying) {
        playBgm(_nBgmId, true);
        _bBgmPaused = false;
    } else if (isBGM()) {
        audio().resumeMusic();
        audio().setMusicVolume(_fBgmVolume);
        _bBgmPaused = false;
    }
}

void SoundManager::setBgmVolume(float volume) {
    _fBgmVolume = volume;
    audio().setMusicVolume(volume);
}

void SoundManager::playTouchVibration(int milliseconds) {
    const double now = engine::Clock::now();
    if (!isTouchVibration() || now - _dLastTouchVibration <= kTouchVibrationGap) return;
    _dLastTouchVibration = now;
    PlatformManager::getInstance()->playVibration(milliseconds);
}

void SoundManager::playMissVibration(int milliseconds) {
    if (isMissVibration()) PlatformManager::getInstance()->playVibration(milliseconds);
}

void SoundManager::pause() {
    _bBgmPausedForBackground = _bBgmPlaying && !_bBgmPaused;
    if (_bBgmPausedForBackground) pauseBgm();
    pauseAllEffects();
}

void SoundManager::resume() {
    if (isBGM() && _bBgmPausedForBackground) resumeBgm();
    resumeAllEffects();
}

SoundManager::EffectTable* SoundManager::tableOf(EffectType type) {
    if (type == EFFECT_NORMAL) return &_normal;
    return type == EFFECT_GAME ? &_game : nullptr;
}

std::vector<SoundManager::EffectTable*> SoundManager::tablesOf(EffectType type) {
    if (type == EFFECT_ALL) return {&_normal, &_game};
    if (EffectTable* const table = tableOf(type)) return {table};
    return {};
}

void SoundManager::startEffect(EffectType type, int id, bool loop, float gain) {
    EffectTable* const table = tableOf(type);
    if (!table || !table->enabled.on) return;
    const auto found = table->effects.find(id);
    if (found != table->effects.end())
        table->lastPlays[id] = audio().playEffect(found->second.file, loop, gain);
}

void SoundManager::controlLastPlay(EffectType type, int id, void (Audio::*control)(engine::SoundId)) {
    const auto found = _normal.lastPlays.find(id);
    if (type == EFFECT_NORMAL && found != _normal.lastPlays.end()) (audio().*control)(found->second);
}
