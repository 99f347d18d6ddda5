#pragma once

#include <map>
#include <string>
#include <vector>

#include "_common/Singleton.h"
#include "engine/audio/Audio.h"

/// Plays music and effects by the numbers under which they were registered, and keeps the player's
/// switches for them. An unknown number or type is ignored. Main thread only, except playEffect().
class SoundManager : public Singleton<SoundManager> {
public:
    enum EffectType : int {
        EFFECT_ALL = 0,  ///< Both tables; for preloading and unloading only.
        EFFECT_NORMAL = 1,
        EFFECT_GAME = 2,
    };

    SoundManager();
    ~SoundManager() override;

    void addEffectFile(EffectType type, int id, const std::string& file);
    /// A negative volume leaves the current one as it is.
    void addBgmFile(int id, const std::string& file, float volume);

    void preloadEffect(EffectType type, int id);
    void preloadAllEffect(EffectType type);
    /// Also removes the registration.
    void unloadEffect(EffectType type, int id);
    void unloadAllEffect(EffectType type, bool clear);

    // The switches are stored at once. They start and stop nothing by themselves.
    void setBGM(bool on) { _bgmSwitch.set(on); }
    void setEFFNormal(bool on) { _normal.enabled.set(on); }
    void setEFFGame(bool on) { _game.enabled.set(on); }
    void setTouchVibration(bool on) { _touchVibration.set(on); }
    void setMissVibration(bool on) { _missVibration.set(on); }
    bool isBGM() const { return _bgmSwitch.on; }
    bool isEFFNormal() const { return _normal.enabled.on; }
    bool isEFFGame() const { return _game.enabled.on; }
    bool isTouchVibration() const { return _touchVibration.on; }
    bool isMissVibration() const { return _missVibration.on; }

    /// Has the main thread play the effect. Any thread.
    void playEffect(EffectType type, int id, bool loop = false, float gain = 1);
    void playEffectReal(EffectType type, int id, bool loop = false, float gain = 1);
    /// One effect at a time can wait: a second call replaces the first.
    void playEffectWithDelay(EffectType type, int id, float delay, bool loop = false, float gain = 1);
    void playDefaultClick();
    void playDefaultDelete();
    void playDefaultSend();

    /// These act on the last play of a normal effect.
    void pauseEffect(EffectType type, int id);
    void resumeEffect(EffectType type, int id);
    void stopEffect(EffectType type, int id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

    /// Does nothing while that music plays. With the switch off it only remembers the id for resumeBgm().
    void playBgm(int id, bool loop = true);
    void stopBgm();
    void pauseBgm();
    bool isBgmPaused() const { return _bBgmPaused; }
    /// Continues paused music, or starts the remembered one in a loop.
    void resumeBgm();
    void setBgmVolume(float volume);

    /// At most once in 0.04 s.
    void playTouchVibration(int milliseconds);
    void playMissVibration(int milliseconds);

    /// For going to the background and coming back. Music that was paused before stays paused.
    void pause();
    void resume();

private:
    static constexpr int kNoBgm = -1;

    struct Switch {
        Switch(const char* settingKey, bool fallback);
        void set(bool value);

        const char* key;
        bool on;
    };

    struct EffectData {
        std::string file;
        bool preloaded = false;
    };

    struct EffectTable {
        Switch enabled;
        std::map<int, EffectData> effects;
        std::map<int, engine::SoundId> lastPlays;
    };

    struct BgmData {
        std::string file;
        float volume = 1;
    };

    EffectTable* tableOf(EffectType type);
    std::vector<EffectTable*> tablesOf(EffectType type);
    void startEffect(EffectType type, int id, bool loop, float gain);
    void controlLastPlay(EffectType type, int id, void (engine::Audio::*control)(engine::SoundId));

    EffectTable _normal{{"sound.eff_normal", true}};
    EffectTable _game{{"sound.eff_game", true}};
    Switch _bgmSwitch{"sound.bgm", true};
    Switch _touchVibration{"sound.vib_touch", true};
    Switch _missVibration{"sound.vib_miss", false};

    std::map<int, BgmData> _mapBgm;
    float _fBgmVolume = 1;
    int _nBgmId = kNoBgm;
    bool _bBgmPlaying = false;
    bool _bBgmPaused = false;
    bool _bBgmPausedForBackground = false;
    double _dLastTouchVibration = 0;
};
