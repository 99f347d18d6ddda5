#pragma once

#include <array>
#include <cstdint>

#include "board_ai/patterns/SDolPattern.h"
#include "board_ai/patterns/evaluate.h"

/// The sum of all line values of each side.
using LineTotals = std::array<evaluate, 2>;

/// What a board derives from its stones and keeps up to date move by move. The first index is the side.
struct SHuristicValues {
    /// By point code; blank on a stone.
    std::array<std::array<KIVO::SDolPattern, KIVO::CODE_COUNT>, 2> patterns{};
    LineTotals totals{};
    /// By direction and `evaluate::getIdx`.
    std::array<std::array<std::array<evaluate, evaluate::LINE_COUNT>, 4>, 2> lines{};
    PointSet marks;
    /// For each row, a bit for every column whose point is marked or has the shapes to be: all that the
    /// upkeep of the marks needs to look at.
    std::array<std::uint16_t, KIVO::BOARD_SIZE> suspectRows{};

    void clear() { *this = {}; }

    void erasePatternInPos(KIVO::POS pos) {
        for (auto& side : patterns) side[pos.code()] = {};
        setSuspect(pos, false);
    }

    void setSuspect(KIVO::POS pos, bool mayBeForbidden) {
        const unsigned column = 1u << pos.x;
        const bool isSuspect = mayBeForbidden || marks.contains(pos);
        std::uint16_t& row = suspectRows[pos.y];
        row = static_cast<std::uint16_t>(isSuspect ? row | column : row & ~column);
    }

    bool operator==(const SHuristicValues&) const = default;
};
