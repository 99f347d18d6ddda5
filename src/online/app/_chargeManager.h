#pragma once

#include <cstdint>

class _appInfoData;
class _userInfoData;

/// What a game supplies to have an item refilled over time.
class ChargeHooks {
public:
    /// How many of the item the player has.
    virtual std::uint64_t getChargeItemValue() = 0;
    /// Must raise that count.
    virtual void addChargedItemOnTime(int count) = 0;
    /// The seconds until the next item; -1 when none is coming.
    virtual void showChargeRemainSecs(int seconds) = 0;

protected:
    ~ChargeHooks() = default;
};

/// Refills an item, one for each interval up to a maximum, also for the time that the game was closed.
class _chargeManager {
public:
    _chargeManager(ChargeHooks& hooks, const _appInfoData& settings, _userInfoData& profile);
    _chargeManager(const _chargeManager&) = delete;
    ~_chargeManager();

    /// Runs the refill exactly when an item is missing, and answers whether it runs.
    bool startAndStopTimer();
    void startTimer();
    void stopTimer();

    /// Stops the refill and forgets the interval begun.
    void resetChargeStart();
    void resetChargeStartTick();
    void setChargeStartNow();
    void addChargedItemOnTime(int count);
    /// The seconds until the item is full; 0 when no refill runs.
    float getChargeMaxRemainSecs();

    void onSchedule(float elapsed);

private:
    bool isScheduled() const;
    /// The items that are missing; 0 when the settings give no interval.
    std::uint64_t missingItems();
    void setChargeStart(double time);

    ChargeHooks& _hooks;
    const _appInfoData& _settings;
    _userInfoData& _profile;
    int _nShownSecs = -1;
};
