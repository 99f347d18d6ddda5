#pragma once

#include <array>
#include <bit>

#include "board_ai/patterns/LineShape.h"

namespace KIVO {

/// Landmarks on the scale of point scores. From level 3 on a score is the sum of its shapes, so each of these
/// is also the least score of a point that makes at least so much.
inline constexpr int SCORE_FIVE = 100000;
inline constexpr int SCORE_OPEN_FOUR_AND_THREAT = 11101;
inline constexpr int SCORE_OPEN_FOUR = 11000;
inline constexpr int SCORE_TWO_FOURS = 2000;
inline constexpr int SCORE_FOUR_THREE = 1200;
inline constexpr int SCORE_FOUR = 1000;
inline constexpr int SCORE_OPEN_THREE = 100;
inline constexpr int SCORE_ANY = 1;

/// What a stone of one colour would make on the four lines through one empty point.
struct alignas(8) SDolPattern {
    std::array<LineShape, 4> shapes{};

    TDOL_PATTERN kind(TDIRTYPE dir) const { return shapes[dir].kind(); }
    bool isBlank() const { return std::bit_cast<std::uint64_t>(shapes) == 0; }

    int count(PatternSet kinds, TDIRTYPE excludedDir = DIR_NONE) const {
        int found = 0;
        for (TDIRTYPE dir : DIRECTIONS) found += dir != excludedDir && kinds.contains(kind(dir));
        return found;
    }
    bool has(PatternSet kinds, TDIRTYPE excludedDir = DIR_NONE) const {
        return count(kinds, excludedDir) > 0;
    }
    bool hasPattern4Or(TDOL_PATTERN a, TDOL_PATTERN b, TDOL_PATTERN c, TDOL_PATTERN d,
                       TDIRTYPE excludedDir = DIR_NONE) const {
        return has({a, b, c, d}, excludedDir);
    }

    /// Whether any line has this kind or a stronger one, tested on all four at once.
    bool reaches(TDOL_PATTERN weakest) const {
        constexpr std::uint64_t EACH_LINE = 0x0001000100010001;
        const std::uint64_t kinds = std::bit_cast<std::uint64_t>(shapes) & 0x1f * EACH_LINE;
        return ((kinds + (0x20 - weakest) * EACH_LINE) & 0x20 * EACH_LINE) != 0;
    }

    /// The first line with one of the kinds, or `DIR_NONE`.
    TDIRTYPE findDir(PatternSet kinds) const {
        for (TDIRTYPE dir : DIRECTIONS) {
            if (kinds.contains(kind(dir))) return dir;
        }
        return DIR_NONE;
    }

    /// Whether the stone wins: an overline does so for white only.
    bool makesFive(TDOLTYPE colour) const {
        return reaches(PATTERN_FIVE) && (colour == DOL_WHITE || has({PATTERN_FIVE}));
    }

    PointSet getDefencePoints(TDIRTYPE dir, POS pos) const { return shapes[dir].getDefencePoints(pos, dir); }

    /// The point that answers the four on a line: the nearest defence point other than `pos`, or no point.
    POS getDepensPos4C(TDIRTYPE dir, POS pos) const;
    /// The answer to the first four that one stone answers, or no point.
    POS getFourAnswer(POS pos) const { return getDepensPos4C(findDir(CLOSED_FOURS), pos); }

    /// The score of a point that is not forbidden: the sum of its shapes, or only the best of them.
    int calcScore(bool sumShapes) const;

    /// Whether black's shapes are enough for a mark, if its threes are real.
    bool mayBeForbidden() const;
    /// The mark that black's shapes at the point earn, or `DOL_EMPTY`.
    TDOLTYPE calcMark(const kivoBoard& board, POS pos) const;

    bool operator==(const SDolPattern&) const = default;
};

inline constexpr SDolPattern BLANK_PATTERN{};

}  // namespace KIVO
