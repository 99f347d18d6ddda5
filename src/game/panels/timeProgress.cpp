/*
 * Runs one side's move clock and draws what is left of it as a shrinking bar and a number. While
 * the clock is enabled, `update` adds up the elapsed seconds; the limit itself changes when a move
 * ends or the clock is refilled. `setRate` redraws both parts from these two values and also
 * reports to the callback, so it runs after each change to them.
 */
#include "game/panels/timeProgress.h"

#include <algorithm>

#include "_common/text/NumberText.h"
#include "engine/scene/NineSlice.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"

using engine::NineSlice;
namespace anchor = engine::anchor;

namespace {

constexpr float kHeight = 30;
/// Below this width the bar's rounded ends would overlap, so it is squeezed instead.
constexpr float kNarrowestBar = 6;
constexpr int kSecondsZ = 50;
constexpr engine::Color kSecondsColor{200, 200, 200};

/// A move is given back the time that it took, within these bounds.
constexpr double kMinBonus = 5;
constexpr double kMaxBonus = 10;
/// Rounds the seconds up, but for the last twentieth of each.
constexpr double kRounding = 0.95;

}  // namespace

timeProgress* timeProgress::create(float width) {
    return engine::create<timeProgress>(width);
}

bool timeProgress::init(float width) {
    setSize({width, kHeight});
    place(NineSlice::create("progress_time_back", {4, 0, 1, kHeight}, size()),
          {.anchor = anchor::kBottomLeft});
    _pBar = place(NineSlice::create("progress_time_up", {1, 0, 1, kHeight}, size()),
                  {.z = zorder::kContent, .anchor = anchor::kBottomLeft});
    // Under the bar, which is sheer enough to show the seconds.
    _pSeconds = place(makeDigits(kRimmedDigits), {.at = {width - 4, kHeight / 2 - 6},
                                                  .z = kSecondsZ,
                                                  .anchor = anchor::kRight,
                                                  .scale = 0.5,
                                                  .color = kSecondsColor});
    setRate();
    return true;
}

double timeProgress::getRemaining() const {
    return std::max(_fLimit - _fElapsed, 0.0);
}

// Stopping with `noBonus` is a pause: the elapsed time stays, and the next start goes on from it.
void timeProgress::enable(bool on, bool noBonus) {
    const bool moveEnded = _bRunning && !on && !noBonus;
    _bRunning = on;
    setUpdating(on);
    if (!moveEnded) return;

    // With a limit of 40, a move of 3 seconds leaves 40 - 3 + 5 = 42, and one of 20 leaves 40 - 20
    // + 10 = 30. The outer clamp lifts any lower result to 25, so a new move starts with at least
    // that much.
    const double bonus = std::clamp(_fElapsed, kMinBonus, kMaxBonus);
    _fLimit = std::clamp(_fLimit - _fElapsed + bonus, MIN_LIMIT, MAX_LIMIT);
    _fElapsed = 0;
    setRate();
}

void timeProgress::setFull() {
    _fLimit = MAX_LIMIT;
    _fElapsed = 0;
    setRate();
}

void timeProgress::update(float seconds) {
    _fElapsed += seconds;
    setRate();
}

void timeProgress::setRate() {
    const double remaining = getRemaining();
    // The bar is measured against the longest limit, not the current one: 25 seconds fill half of
    // it.
    const float length = width() * static_cast<float>(remaining / MAX_LIMIT);
    _pBar->setSize({std::max(length, kNarrowestBar), kHeight});
    // A length of 3 is drawn as a bar of 6 at scale 0.5.
    _pBar->setScale({std::min(length / kNarrowestBar, 1.0f), 1});

    // 4.05 seconds show as 5, but 4.04 already as 4.
    const int second = static_cast<int>(remaining + kRounding);
    _pSeconds->setText(INT2STR(second));
    const bool countsDown = second <= WARNING_SECONDS && second < _nLastSecond;
    // Stored before the callback runs, so a callback that leads back here compares with the new
    // second. A refilled clock raises it again, which rearms the countdown.
    _nLastSecond = second;
    if (_fnCallback && (remaining == 0 || countsDown)) _fnCallback(second);
}
