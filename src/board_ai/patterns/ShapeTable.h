#pragma once

#include <array>
#include <cstdint>

#include "board_ai/board/BoardLines.h"
#include "board_ai/patterns/bitValue.h"

/// The verdict of the shape rules on every read that can occur, computed once.
class ShapeTable {
public:
    struct Shapes {
        KIVO::LineShape black;
        KIVO::LineShape white;
    };

    static const ShapeTable& get() {
        static const ShapeTable table;
        return table;
    }

    KIVO::LineShape lookUp(KIVO::TDOLTYPE colour, const bitValue& read) const {
        return _shapes[leftIndex(colour, read) + read.rightCode()];
    }

    /// Both colours' shapes at one cell of a line of `BoardLines`.
    Shapes lookUp(std::uint64_t line, int bit) const {
        const std::uint64_t window = line >> (bit - REACH);
        const std::uint32_t indexes = _left[cellsOf(window)] + _right[cellsOf(window >> (REACH + 1))];
        return {_shapes[indexes & 0xffff], _shapes[indexes >> 16]};
    }

private:
    static constexpr int REACH = BoardLines::REACH;
    static constexpr unsigned SIDE_CODES = 2u << REACH;
    static constexpr unsigned CELL_STATES = 1u << 2 * REACH;

    ShapeTable();
    void classifyAllReads(KIVO::TDOLTYPE colour);
    void indexAllSides(KIVO::TDOLTYPE colour);

    static unsigned leftIndex(KIVO::TDOLTYPE colour, const bitValue& read) {
        return (KIVO::sideOf(colour) * SIDE_CODES + read.leftCode()) * SIDE_CODES;
    }

    /// The lowest five cells of a line: black's bits, and white's above them.
    static unsigned cellsOf(std::uint64_t line) {
        constexpr std::uint64_t CELLS = (1u << REACH) - 1;
        line &= CELLS | CELLS << BoardLines::HALF_BITS;
        return static_cast<std::uint32_t>(line | line >> (BoardLines::HALF_BITS - REACH));
    }

    std::array<KIVO::LineShape, 2 * SIDE_CODES * SIDE_CODES> _shapes{};
    // What the five cells of one side add to the index into _shapes: black's in the low half, white's above.
    std::array<std::uint32_t, CELL_STATES> _left{};
    std::array<std::uint32_t, CELL_STATES> _right{};
};
