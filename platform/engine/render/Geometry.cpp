/*
 * Holds the rectangle and transform arithmetic that has to deal with negative extents, turned axes
 * or maps that cannot be undone.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // A gap would give a negative extent, which becomes 0: 0 to 10 and 15 to 20 leave max(0, 10 -
    // 15) = 0.
    return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
            std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Rect Transform::apply(const Rect& rect) const {
    const Point across = xAxis * rect.width;
    const Point up = yAxis * rect.height;
    const Size size(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y));
    // Negative steps move the lowest corner: a 4 by 2 rectangle turned left by 90 degrees has
    // across (0, 4) and up (-2, 0), so this is (-2, 0) and the size 2 by 4.
    const Point toLowest(std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                         std::min(across.y, 0.0f) + std::min(up.y, 0.0f));
    return {apply(rect.origin()) + toLowest, size};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr float kFarAway = std::numeric_limits<float>::lowest();
        return {{0, 0}, {0, 0}, {kFarAway, kFarAway}};
    }
    Transform inverse{Point(yAxis.y, -xAxis.y) / determinant, Point(-yAxis.x, xAxis.x) / determinant};
    inverse.origin = -inverse.applyToVector(origin);
    return inverse;
}

float Transform::magnification() const {
    return std::max(xAxis.length(), yAxis.length());
}

}  // namespace engine
