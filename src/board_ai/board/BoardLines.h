#pragma once

#include <array>
#include <cstdint>

#include "board_ai/board/Pos.h"

/// The stones of every line as bits, so that a shape or a line value is a shift and a table lookup.
///
/// A line is one word: black's cells in the low half, white's in the high half. A cell off the board is set
/// in both, and each line has `REACH` of those before its first cell and after its last.
class BoardLines {
public:
    /// How many cells on each side of a point bear on its shape.
    static constexpr int REACH = 5;
    static constexpr int HALF_BITS = 32;

    constexpr BoardLines() {
        for (auto& lines : _lines) lines.fill(~std::uint64_t{0});
        for (int x = 0; x < KIVO::BOARD_SIZE; ++x) {
            for (int y = 0; y < KIVO::BOARD_SIZE; ++y) {
                toggle({x, y}, KIVO::DOL_BLACK);
                toggle({x, y}, KIVO::DOL_WHITE);
            }
        }
    }

    /// Puts a stone on an empty point, or takes that stone away again.
    constexpr void toggle(KIVO::POS pos, KIVO::TDOLTYPE colour) {
        const std::uint64_t stone = std::uint64_t{1} << (HALF_BITS * KIVO::sideOf(colour) + REACH);
        _lines[KIVO::DIR_HORIZONTAL][lineOf(pos, KIVO::DIR_HORIZONTAL)] ^= stone << pos.x;
        _lines[KIVO::DIR_VERTICAL][lineOf(pos, KIVO::DIR_VERTICAL)] ^= stone << pos.y;
        _lines[KIVO::DIR_ANTI_DIAGONAL][lineOf(pos, KIVO::DIR_ANTI_DIAGONAL)] ^= stone << pos.x;
        _lines[KIVO::DIR_DIAGONAL][lineOf(pos, KIVO::DIR_DIAGONAL)] ^= stone << pos.x;
    }

    std::uint64_t line(KIVO::POS pos, KIVO::TDIRTYPE dir) const { return _lines[dir][lineOf(pos, dir)]; }

    /// The bit of a point in either half of its line.
    static constexpr int bitOf(KIVO::POS pos, KIVO::TDIRTYPE dir) {
        return (dir == KIVO::DIR_VERTICAL ? pos.y : pos.x) + REACH;
    }

    /// The cells of a line that hold the colour or lie off the board.
    static constexpr std::uint32_t half(std::uint64_t line, KIVO::TDOLTYPE colour) {
        return static_cast<std::uint32_t>(line >> (HALF_BITS * KIVO::sideOf(colour)));
    }

    static constexpr std::uint32_t stones(std::uint64_t line, KIVO::TDOLTYPE colour) {
        return half(line, colour) & ~half(line, KIVO::opponentOf(colour));
    }

    static constexpr std::uint32_t emptyCells(std::uint64_t line) {
        return ~(half(line, KIVO::DOL_BLACK) | half(line, KIVO::DOL_WHITE));
    }

private:
    static constexpr int lineOf(KIVO::POS pos, KIVO::TDIRTYPE dir) {
        switch (dir) {
            case KIVO::DIR_HORIZONTAL: return pos.y;
            case KIVO::DIR_VERTICAL: return pos.x;
            case KIVO::DIR_ANTI_DIAGONAL: return pos.x + pos.y;
            default: return pos.y - pos.x + KIVO::BOARD_SIZE - 1;
        }
    }

    std::array<std::array<std::uint64_t, 2 * KIVO::BOARD_SIZE - 1>, 4> _lines{};
};
