/*
 * Gives positions and directions in space the usual vector arithmetic by value, all of it usable
 * in constant expressions.
 */
#pragma once

#include "engine/render/Geometry.h"

namespace engine {

/// A position or displacement in space; z points at the viewer.
struct Point3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Point3() = default;
    // The casts let integers and floats be mixed in one call, and larger values are rounded to
    // float precision.
    constexpr Point3(Number auto px, Number auto py, Number auto pz)
        : x(static_cast<float>(px)), y(static_cast<float>(py)), z(static_cast<float>(pz)) {}

    constexpr Point3 operator+(Point3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Point3 operator-(Point3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Point3 operator-() const { return {-x, -y, -z}; }
    constexpr Point3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr bool operator==(const Point3&) const = default;

    constexpr float dot(Point3 other) const { return x * other.x + y * other.y + z * other.z; }
    // The order matters, as swapping the operands flips the sign: (1, 0, 0) cross (0, 1, 0) gives
    // (0, 0, 1), towards the viewer. Parallel vectors give zero.
    constexpr Point3 cross(Point3 other) const {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
};

}  // namespace engine
