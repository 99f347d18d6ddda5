/*
 * A colour value whose arithmetic runs in int and is clamped back to bytes on construction, so
 * that tinting and premultiplying can be chained, at compile time too.
 */
#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kOpaque = 255;

/// Red, green, blue and alpha, each 0 to 255, not premultiplied.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = kOpaque;

    constexpr Color() = default;
    constexpr Color(int red, int green, int blue, int alpha = kOpaque)
        : r(channel(red)), g(channel(green)), b(channel(blue)), a(channel(alpha)) {}

    constexpr bool operator==(const Color&) const = default;
    /// This colour seen through a tint.
    constexpr Color operator*(Color tint) const {
        return {times(r, tint.r), times(g, tint.g), times(b, tint.b), times(a, tint.a)};
    }

    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    constexpr Color premultiplied() const { return {times(r, a), times(g, a), times(b, a), a}; }

private:
    // Values out of range are clamped instead of wrapping: 300 becomes 255 and -5 becomes 0.
    static constexpr std::uint8_t channel(int value) {
        return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    }
    // Treats 255 as one, and adds 127 to round to the nearest: 128 times 128 gives (16384 + 127) /
    // 255 = 64.
    static constexpr int times(int left, int right) { return (left * right + 127) / 255; }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
