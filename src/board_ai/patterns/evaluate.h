#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "board_ai/board/Pos.h"

/// The value of a line, or of several, for one colour: how many fives and how many open and closed ones,
/// twos, threes and fours it holds.
class evaluate {
public:
    /// The most lines of five cells or more that one direction has.
    static constexpr int LINE_COUNT = 21;

    /// The number of the line through a point; -1 for a line too short for a five.
    static constexpr int getIdx(KIVO::POS pos, KIVO::TDIRTYPE dir) {
        if (dir == KIVO::DIR_HORIZONTAL) return pos.y;
        if (dir == KIVO::DIR_VERTICAL) return pos.x;
        const int index = dir == KIVO::DIR_ANTI_DIAGONAL ? pos.x + pos.y - 4 : pos.y - pos.x + 10;
        return index >= 0 && index < LINE_COUNT ? index : -1;
    }

    /// A number that names a line among those of all directions.
    static constexpr int getIdxKey(KIVO::POS pos, KIVO::TDIRTYPE dir) { return dir + 10 * getIdx(pos, dir); }
    static constexpr KIVO::TDIRTYPE getKeyDir(int key) { return static_cast<KIVO::TDIRTYPE>(key % 10); }

    /// The cell at which the line through a point enters the board.
    static KIVO::POS getStartPos(KIVO::POS pos, KIVO::TDIRTYPE dir);
    /// One more than the number of cells in a row that hold a colour, or are vacant for `DOL_EMPTY`, from
    /// `distance` steps beyond a point up to the edge at most.
    static int getChkDolCount(KIVO::TDOLTYPE colour, const kivoBoard& board, KIVO::POS pos, KIVO::POS step,
                              int distance = 1);

    /// Counts the line through a point as the cells are now, hypothetical stones included.
    static evaluate calcCount(KIVO::TDOLTYPE colour, const kivoBoard& board, KIVO::POS pos,
                              KIVO::TDIRTYPE dir);
    /// Counts a line of `BoardLines`.
    static evaluate ofLine(KIVO::TDOLTYPE colour, std::uint64_t line);
    /// Counts a stretch of cells between two obstacles, whose stones are the set bits from the lowest up.
    /// This is the definition; `ofLine` uses a table that is filled from it.
    static evaluate calcDol(KIVO::TDOLTYPE colour, unsigned stones, int length);

    int fives() const { return _counts[FIVES]; }
    /// The shapes of one to four stones.
    int open(int stones) const { return _counts[OPEN + stones]; }
    int closed(int stones) const { return _counts[CLOSED + stones]; }

    void addFive() { ++_counts[FIVES]; }
    void addShape(int stones, bool isOpen) { ++_counts[(isOpen ? OPEN : CLOSED) + stones]; }
    void reset() { _counts = {}; }

    bool hasMore4O() const { return fives() > 0 || open(4) > 0; }
    bool hasMore4() const { return hasMore4O() || closed(4) > 0; }
    bool hasMore3O() const { return hasMore4() || open(3) > 0; }

    int getValue() const {
        return 100000 * fives() + 10000 * open(4) + 1000 * (open(3) + closed(4)) +
               100 * (open(2) + closed(3)) + 10 * (open(1) + closed(2)) + closed(1);
    }

    evaluate& operator+=(evaluate other) { return combine(other, 1); }
    evaluate& operator-=(evaluate other) { return combine(other, -1); }
    friend evaluate operator+(evaluate a, evaluate b) { return a += b; }
    friend evaluate operator-(evaluate a, evaluate b) { return a -= b; }

    bool operator==(const evaluate& other) const { return getValue() == other.getValue(); }
    std::strong_ordering operator<=>(const evaluate& other) const { return getValue() <=> other.getValue(); }

private:
    // The fives come last, so that the other eight counters are added as one machine word.
    static constexpr int OPEN = -1;
    static constexpr int CLOSED = 3;
    static constexpr int FIVES = 8;

    evaluate& combine(evaluate other, int sign) {
        for (int i = 0; i < FIVES; ++i) _counts[i] += static_cast<std::int8_t>(sign * other._counts[i]);
        _counts[FIVES] += static_cast<std::int8_t>(sign * other._counts[FIVES]);
        return *this;
    }

    std::array<std::int8_t, FIVES + 1> _counts{};
};
