#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "board_ai/board/kivoBoard.h"

/// A point with its score, in one integer that orders a higher score first and then by point.
class ScoredPoint {
public:
    ScoredPoint() = default;
    ScoredPoint(int score, KIVO::POS pos) : _nOrder(-score * 256 + pos.code()) {}

    int score() const { return -(_nOrder >> 8); }
    KIVO::POS pos() const { return KIVO::POS::fromCode(_nOrder & 255); }

    auto operator<=>(const ScoredPoint&) const = default;

private:
    int _nOrder;
};

/// The points that a colour may play and that score at least some minimum, from the highest score down and in
/// point order within a score. Most searches ask only for the strongest points, so the map is put in order
/// from the top down, as far as a request reaches.
class ScoreMap {
public:
    using Band = std::span<const ScoredPoint>;
    static constexpr int NO_LIMIT = -1;

    // Not defaulted, so that the points stay uninitialised: one map is made for every step of a threat
    // search.
    ScoreMap() {}

    void rebuild(const kivoBoard& board, KIVO::TDOLTYPE colour, int minScore);
    void clear() { _nSize = _nSorted = 0; }

    bool empty() const { return _nSize == 0; }
    /// 0 for an empty map.
    int highest() const;

    /// The points that score at least `min` and, if `max` is above that, less than `max`.
    Band band(int min, int max = NO_LIMIT) const {
        const Band all = sortedDownTo(min);
        const auto end = std::ranges::partition_point(all, [&](ScoredPoint p) { return p.score() >= min; });
        const auto isAbove = [&](ScoredPoint p) { return max > min && p.score() >= max; };
        return {std::partition_point(all.begin(), end, isAbove), end};
    }

private:
    /// The leading points in order, which hold every point that scores at least `min`.
    Band sortedDownTo(int min) const;

    mutable std::array<ScoredPoint, KIVO::POINT_COUNT> _points;
    int _nSize = 0;
    // The first _nSorted points are in order, and they are all that score at least _nSortedFloor.
    mutable int _nSorted = 0;
    mutable int _nSortedFloor = 0;
};
