/*
 * Missing items are refilled at a fixed interval, measured from a start time in the player's
 * profile rather than by counting frames, so time spent outside the game counts too.
 * startAndStopTimer runs the timer while items are missing; onSchedule then hands out what is due
 * and reports the seconds left through the hooks. A start time of 0 means that no charge is
 * running.
 */
#include "online/app/_chargeManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "_common/time/TimeText.h"
#include "engine/core/Scheduler.h"
#include "online/app/_appInfoData.h"
#include "online/app/_userInfoData.h"

namespace {

constexpr const char* kTimerName = "charge";

int wholeNumber(double value) {
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    // Fractions are dropped.
    return static_cast<int>(std::clamp<double>(value, 0, INT_MAX));
}

}  // namespace

_chargeManager::_chargeManager(ChargeHooks& hooks, const _appInfoData& settings, _userInfoData& profile)
    : _hooks(hooks), _settings(settings), _profile(profile) {}

_chargeManager::~_chargeManager() {
    // Unlike stopTimer, this leaves the saved start time alone, so the charge can go on from there
    // later.
    engine::Scheduler::main().cancelAll(this);
}

bool _chargeManager::startAndStopTimer() {
    const bool runs = missingItems() > 0;
    runs ? startTimer() : stopTimer();
    return runs;
}

void _chargeManager::startTimer() {
    if (isScheduled()) return;
    engine::Scheduler::main().every(this, kTimerName, 0, [this](float elapsed) { onSchedule(elapsed); });
    // A start time kept from before is not touched, or the time already waited would be lost.
    if (_profile._dChargeStart == 0) setChargeStartNow();
    _nShownSecs = -1;
}

void _chargeManager::stopTimer() {
    if (!isScheduled()) return;
    engine::Scheduler::main().cancel(this, kTimerName);
    resetChargeStartTick();
}

void _chargeManager::resetChargeStart() {
    stopTimer();
    // Still needed after stopTimer, which returns early when no timer runs and would leave a saved
    // start time behind.
    resetChargeStartTick();
}

void _chargeManager::resetChargeStartTick() {
    if (_profile._dChargeStart == 0) return;
    setChargeStart(0);
    _hooks.showChargeRemainSecs(-1);
}

void _chargeManager::setChargeStartNow() {
    setChargeStart(__getLocalGmtTime());
}

void _chargeManager::addChargedItemOnTime(int count) {
    // Moves the start by whole intervals to keep the remainder: at 600 seconds each, 1500 elapsed
    // give 2 items and leave 300 towards the next.
    setChargeStart(_profile._dChargeStart + static_cast<double>(count) * _settings._nChargeSecs);
    _hooks.addChargedItemOnTime(count);
}

// Seconds until the store is full: 3 missing items at 600 each, 100 seconds in, give 1700. The
// result is 0 until onSchedule has shown a first countdown.
float _chargeManager::getChargeMaxRemainSecs() {
    if (_nShownSecs < 0 || _profile._dChargeStart == 0) return 0;
    const double elapsed = __getLocalGmtTime() - _profile._dChargeStart;
    return static_cast<float>(static_cast<double>(missingItems()) * _settings._nChargeSecs - elapsed);
}

void _chargeManager::onSchedule(float) {
    while (const std::uint64_t missing = missingItems()) {
        // The device's clock was set back.
        if (__getLocalGmtTime() < _profile._dChargeStart) setChargeStartNow();
        const double elapsed = __getLocalGmtTime() - _profile._dChargeStart;
        const double interval = _settings._nChargeSecs;
        if (elapsed >= interval) {
            addChargedItemOnTime(wholeNumber(std::min(static_cast<double>(missing), elapsed / interval)));
            continue;
        }
        // Rounds up, so that 0 is not shown while there is still a noticeable wait: 599.5 seconds
        // left show as 600.
        const int remaining = wholeNumber(interval - elapsed + 0.999);
        if (remaining != _nShownSecs) _hooks.showChargeRemainSecs(_nShownSecs = remaining);
        return;
    }
    stopTimer();
}

bool _chargeManager::isScheduled() const {
    return engine::Scheduler::main().isScheduled(this, kTimerName);
}

std::uint64_t _chargeManager::missingItems() {
    const std::uint64_t owned = _hooks.getChargeItemValue();
    // Comparing first keeps the unsigned subtraction from wrapping when more than the maximum is
    // owned. An interval of 0 turns charging off, and so never reaches the division in onSchedule.
    return _settings._nChargeSecs != 0 && owned < _settings._nChargeMax ? _settings._nChargeMax - owned : 0;
}

void _chargeManager::setChargeStart(double time) {
    _profile._dChargeStart = time;
    _profile.save();
}
