#pragma once

#include <cmath>
#include <type_traits>

namespace engine {

/// Coordinates may be written as any mix of integers and floating-point numbers.
template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A position or displacement. In the scene: design units, origin at the bottom left, y upwards.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    constexpr float dot(Point other) const { return x * other.x + y * other.y; }
    /// Positive when `other` points to the left of this.
    constexpr float cross(Point other) const { return x * other.y - y * other.x; }
    float length() const { return std::hypot(x, y); }
    float distanceTo(Point other) const { return (other - *this).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h)
        : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    /// The point at the given fractions of the width and height, such as an `anchor::` constant.
    constexpr Point at(Point fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Point center() const { return {width / 2, height / 2}; }
};

/// Magnification along both axes; one number scales uniformly.
struct Scale {
    float x = 1;
    float y = 1;

    constexpr Scale() = default;
    constexpr Scale(Number auto both) : Scale(both, both) {}
    constexpr Scale(Number auto sx, Number auto sy) : x(static_cast<float>(sx)), y(static_cast<float>(sy)) {}

    constexpr bool operator==(const Scale&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Size size)
        : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    constexpr Rect(Number auto px, Number auto py, Number auto w, Number auto h)
        : Rect(Point(px, py), Size(w, h)) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point center() const { return origin() + size().center(); }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr bool isEmpty() const { return size().isEmpty(); }
    /// The edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    /// The common area, which is empty when the two do not overlap.
    Rect intersection(const Rect& other) const;
};

/// An affine map of the plane: (x, y) becomes xAxis * x + yAxis * y + origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin{};

    constexpr Point apply(Point p) const { return applyToVector(p) + origin; }
    constexpr Point applyToVector(Point v) const { return xAxis * v.x + yAxis * v.y; }
    /// The smallest upright rectangle around the image of `rect`.
    Rect apply(const Rect& rect) const;
    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }
    /// A map that flattens the plane has no inverse; its result sends every point out of every rectangle.
    Transform inverse() const;
    /// The larger of the magnifications along the two axes.
    float magnification() const;
};

/// Points of a rectangle, as fractions of its size.
namespace anchor {
inline constexpr Point kBottomLeft{0, 0};
inline constexpr Point kBottom{0.5, 0};
inline constexpr Point kBottomRight{1, 0};
inline constexpr Point kLeft{0, 0.5};
inline constexpr Point kCenter{0.5, 0.5};
inline constexpr Point kRight{1, 0.5};
inline constexpr Point kTopLeft{0, 1};
inline constexpr Point kTop{0.5, 1};
inline constexpr Point kTopRight{1, 1};
}  // namespace anchor

}  // namespace engine
