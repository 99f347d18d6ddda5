#include "engine/ui/SpeedGauge.h"

#include "engine/core/Clock.h"

namespace engine {
namespace {

/// Seconds: how far back the estimate looks, and the least time that it is taken over.
constexpr double kMemory = 0.1;
constexpr double kShortestSpan = 0.01;

}  // namespace

void SpeedGauge::add(Point position) {
    const double now = Clock::now();
    _samples.push_back({now, position});
    while (_samples.front().time < now - kMemory) _samples.pop_front();
}

Point SpeedGauge::velocity() const {
    if (_samples.empty()) return {};
    const double span = _samples.back().time - _samples.front().time;
    if (span < kShortestSpan) return {};
    return (_samples.back().position - _samples.front().position) / static_cast<float>(span);
}

}  // namespace engine
