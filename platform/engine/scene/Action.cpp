#include "engine/scene/Action.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Frame times that add up to a duration on paper fall a hair short of it in floating point.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

void Action::start(Node& target) {
    _target = &target;
    onStart();
}

float Action::advance(float seconds) {
    return isRunning() ? onAdvance(seconds) : seconds;
}

void Action::stop() {
    if (!isRunning() || _stopping) return;
    _stopping = true;
    onStop();
    _stopping = false;
    _target = nullptr;
}

TimedAction* TimedAction::eased(Easing easing) {
    _easing = std::move(easing);
    return this;
}

void TimedAction::onStart() {
    _elapsed = 0;
    startWithTarget(*target());
}

float TimedAction::onAdvance(float seconds) {
    _elapsed += seconds;
    if (_elapsed + kTimeTolerance < _duration) {
        const auto progress = static_cast<float>(_elapsed / _duration);
        update(_easing ? _easing(progress) : progress);
        return 0;
    }
    update(1);
    stop();
    return std::clamp(static_cast<float>(_elapsed - _duration), 0.0f, seconds);
}

namespace ease {

Easing out(float rate) {
    return [rate](float t) { return 1 - std::pow(1 - t, rate); };
}

}  // namespace ease
}  // namespace engine
