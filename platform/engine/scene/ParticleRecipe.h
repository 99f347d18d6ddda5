#pragma once

#include <string>

#include "engine/core/Value.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace engine {

/// A number that each particle draws anew, evenly between two bounds.
struct Spread {
    float low = 0;
    float high = 0;

    float draw() const;
};

/// What particles look like and how they move. In a property list each member is the key of its name; a
/// spread is one number or an array of two, a point an array of two, a colour of three or four from 0 to 255.
struct ParticleRecipe {
    static constexpr float kEndless = -1;
    static constexpr int kMaxCapacity = 10000;

    /// A key that is left out keeps the value given here.
    static ParticleRecipe read(const ValueMap& properties);

    /// The seconds for which particles are emitted.
    float duration = kEndless;
    /// The most that live at once.
    int capacity = 0;
    /// Particles a second. Left out, it is as many as keep the capacity filled.
    float rate = 0;
    /// A picture's file name; without one the particles are plain squares.
    std::string texture;
    bool additive = false;

    /// Seconds.
    Spread life{1, 1};
    /// The place of birth, in the node's space.
    Spread x;
    Spread y;
    /// Degrees, counter-clockwise from the x axis.
    Spread direction{0, 360};
    Spread speed;
    Point gravity;
    /// Degrees a second, clockwise.
    Spread spin;

    // From birth to death. An end that is left out is like the start.
    Spread startSize{1, 1};
    Spread endSize;
    Color startColor;
    Color endColor;
};

}  // namespace engine
