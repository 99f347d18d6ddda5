#pragma once

#include <deque>

#include "engine/render/Geometry.h"

namespace engine {

/// Estimates how fast a finger is moving from where it has just been.
class SpeedGauge {
public:
    void clear() { _samples.clear(); }
    void add(Point position);
    /// Units a second; zero for a finger that has come to rest.
    Point velocity() const;

private:
    struct Sample {
        double time;
        Point position;
    };

    std::deque<Sample> _samples;
};

}  // namespace engine
