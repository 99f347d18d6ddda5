#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "board_ai/board/PointSet.h"

namespace KIVO {

/// What a stone makes on one line, from the weakest shape up.
enum TDOL_PATTERN : int {
    PATTERN_NONE = 0,
    PATTERN_WEAK = 1,                 ///< A one or a two that cannot become an open shape.
    PATTERN_OPEN_TWO = 2,             ///< 11
    PATTERN_GAP_TWO = 3,              ///< 1_1
    PATTERN_WIDE_TWO = 4,             ///< 1__1
    PATTERN_CLOSED_THREE = 5,         ///< 111
    PATTERN_CLOSED_BROKEN_THREE = 6,  ///< 11_1
    PATTERN_SPREAD_THREE = 7,         ///< 1_1_1, 11__1
    PATTERN_OPEN_THREE = 8,           ///< 111
    PATTERN_OPEN_BROKEN_THREE = 9,    ///< 11_1
    PATTERN_CLOSED_FOUR = 10,         ///< 1111
    PATTERN_BROKEN_FOUR = 11,         ///< 111_1, 11_11
    PATTERN_DOUBLE_FOUR = 14,         ///< Two fours in one line.
    PATTERN_OPEN_FOUR = 15,
    PATTERN_FIVE = 16,
    PATTERN_OVERLINE = 17,
};
inline constexpr int PATTERN_COUNT = PATTERN_OVERLINE + 1;

class PatternSet {
public:
    constexpr PatternSet(std::initializer_list<TDOL_PATTERN> kinds) {
        for (TDOL_PATTERN kind : kinds) _nBits |= 1u << kind;
    }

    /// The kind and all stronger ones.
    static constexpr PatternSet from(TDOL_PATTERN weakest) { return PatternSet(~0u << weakest); }

    constexpr bool contains(TDOL_PATTERN kind) const { return _nBits >> kind & 1; }
    constexpr PatternSet operator|(PatternSet other) const { return PatternSet(_nBits | other._nBits); }

private:
    constexpr explicit PatternSet(std::uint32_t bits) : _nBits(bits) {}

    std::uint32_t _nBits = 0;
};

inline constexpr PatternSet OPEN_TWOS{PATTERN_OPEN_TWO, PATTERN_GAP_TWO, PATTERN_WIDE_TWO};
inline constexpr PatternSet CLOSED_THREES{PATTERN_CLOSED_THREE, PATTERN_CLOSED_BROKEN_THREE,
                                          PATTERN_SPREAD_THREE};
inline constexpr PatternSet OPEN_THREES{PATTERN_OPEN_THREE, PATTERN_OPEN_BROKEN_THREE};
inline constexpr PatternSet THREES = CLOSED_THREES | OPEN_THREES;
/// The fours that one stone answers.
inline constexpr PatternSet CLOSED_FOURS{PATTERN_CLOSED_FOUR, PATTERN_BROKEN_FOUR};
inline constexpr PatternSet SINGLE_FOURS = CLOSED_FOURS | PatternSet{PATTERN_OPEN_FOUR};
inline constexpr PatternSet OPEN_THREE_OR_MORE = PatternSet::from(PATTERN_OPEN_THREE);
inline constexpr PatternSet FOUR_OR_MORE = PatternSet::from(PATTERN_CLOSED_FOUR);

/// A kind with its defence points, which are kept as steps from the analysed point along its line.
class LineShape {
public:
    constexpr LineShape() = default;
    constexpr explicit LineShape(TDOL_PATTERN kind) : _nBits(static_cast<std::uint16_t>(kind)) {}

    constexpr TDOL_PATTERN kind() const { return static_cast<TDOL_PATTERN>(_nBits & KIND_MASK); }

    constexpr void addDepnesPos(int offset) { _nBits |= 1u << (ZERO_OFFSET_BIT + offset); }

    /// Writes the offsets in ascending order, which is point order, and answers their number.
    int getDefenceOffsets(std::array<int, 4>& offsets) const {
        int count = 0;
        for (unsigned bits = _nBits & ~KIND_MASK; bits; bits &= bits - 1) {
            offsets[count++] = std::countr_zero(bits) - ZERO_OFFSET_BIT;
        }
        return count;
    }

    PointSet getDefencePoints(POS pos, TDIRTYPE dir) const {
        std::array<int, 4> offsets{};
        PointSet points;
        for (int i = getDefenceOffsets(offsets); i-- > 0;) points.insert(pos.moved(dir, offsets[i]));
        return points;
    }

    bool operator==(const LineShape&) const = default;

private:
    static constexpr unsigned KIND_MASK = 0x1f;
    static constexpr int ZERO_OFFSET_BIT = 10;

    std::uint16_t _nBits = 0;
};

}  // namespace KIVO
