#pragma once

#include <algorithm>
#include <cstdint>

/// The player's own rating stays below the numbers that the room server takes for friend rooms. No play gets
/// near that, but a damaged save file or reply can.
inline constexpr unsigned MAX_RATING = 99999;

constexpr unsigned limitRating(std::int64_t rating) {
    return static_cast<unsigned>(std::clamp<std::int64_t>(rating, 0, MAX_RATING));
}
