/*
 * Counts the fives and the open and closed shapes that one colour has on a line. The line is cut
 * into stretches between obstacles, and the value of each stretch is looked up and added. The
 * lookup table is built on first use by running every possible stretch through a direct count,
 * which splits the stones into runs and judges single runs, neighbouring pairs and triples.
 */
#include "board_ai/patterns/evaluate.h"

#include <bit>
#include <vector>

#include "board_ai/board/kivoBoard.h"

using namespace KIVO;

namespace {

constexpr int WINNING_RUN = 5;

/// The stones of one stretch, as runs and the vacant cells around them.
class Group {
public:
    // Bits at or above `length` must be clear. Stones 1011 in six cells give runs 2 and 1 with
    // spaces 0, 1 and 2.
    Group(TDOLTYPE colour, unsigned stones, int length) : _bBlack(colour == DOL_BLACK) {
        while (stones != 0) {
            const int space = _spaces[_nRuns] = std::countr_zero(stones);
            const int run = _runs[_nRuns++] = std::countr_one(stones >> space);
            stones >>= space + run;
            length -= space + run;
        }
        _spaces[_nRuns] = length;
    }

    evaluate count() const {
        evaluate value;
        for (int i = 0; i < _nRuns; ++i) {
            countRun(i, value);
            if (i + 1 < _nRuns) countPair(i, value);
            // Three runs span five cells only as 1_1_1, which needs both gaps filled and so counts
            // as a closed three.
            if (i + 2 < _nRuns && span(i, i + 2) == WINNING_RUN) value.addShape(3, false);
        }
        return value;
    }

private:
    struct Sides {
        bool left = false;
        bool right = false;
    };

    /// The cells from the start of one run to the end of a later one.
    int span(int first, int last) const {
        int cells = _runs[first];
        for (int i = first + 1; i <= last; ++i) cells += _spaces[i] + _runs[i];
        return cells;
    }

    int room(int first, int last) const { return _spaces[first] + span(first, last) + _spaces[last + 1]; }

    // For black a single vacant cell before the next run is no room: filling it leads to an overline.
    Sides freeSides(int first, int last) const {
        const bool runBefore = first > 0;
        const bool runAfter = last + 1 < _nRuns;
        if (room(first, last) < WINNING_RUN) return {};
        // The only five would fill all the room and touch the neighbouring run, which makes an
        // overline.
        if (_bBlack && room(first, last) == WINNING_RUN && (runBefore || runAfter)) return {};
        return {_spaces[first] > (_bBlack && runBefore ? 1 : 0),
                _spaces[last + 1] > (_bBlack && runAfter ? 1 : 0)};
    }

    static void countShape(int stones, Sides free, evaluate& value) {
        if (!free.left && !free.right) return;
        if (stones == WINNING_RUN) value.addFive();
        if (stones < WINNING_RUN) value.addShape(stones, free.left && free.right);
    }

    void countRun(int i, evaluate& value) const {
        Sides free = freeSides(i, i);
        if (room(i, i) == WINNING_RUN && i + 1 == _nRuns && _runs[i] < 4) free.left = false;
        countShape(_runs[i], free, value);
    }

    void countPair(int i, evaluate& value) const {
        const int stones = _runs[i] + _runs[i + 1];
        const int cells = span(i, i + 1);
        // The shape still needs cells outside the pair, so the free sides decide: 11_1 with both
        // sides free is an open three.
        if (cells < WINNING_RUN) {
            countShape(stones, freeSides(i, i + 1), value);
        } else if (cells == WINNING_RUN) {
            // Filling the gaps gives exactly five, with no cell outside needed: 11_11 is a closed
            // four, 1__11 a closed three.
            value.addShape(stones, false);
        } else if (!_bBlack && _spaces[i + 1] == 1) {
            // Filling the single gap makes more than five in a row, which wins for white only.
            // 111_11 holds five stones but is one move from winning, so it counts as a four.
            value.addShape(4, false);
        }
    }

    // Runs are at least one cell apart, so a full line holds the most when every other cell is a
    // stone.
    static constexpr int MAX_RUNS = (BOARD_SIZE + 1) / 2;

    bool _bBlack;
    int _nRuns = 0;
    std::array<int, MAX_RUNS> _runs{};
    std::array<int, MAX_RUNS + 1> _spaces{};  ///< Before each run, and after the last.
};

/// A stretch's stones under a leading 1 that tells its length, with the side in the lowest bit.
unsigned stretchIndex(TDOLTYPE colour, unsigned stones, int length) {
    // The leading 1 keeps equal stones in stretches of different length apart: 101 in five cells
    // gives 100101, or 37, and thus index 74 or 75 by side.
    return (1u << length | stones) << 1 | sideOf(colour);
}

std::vector<evaluate> countAllStretches() {
    std::vector<evaluate> values(4u << BOARD_SIZE);
    for (TDOLTYPE colour : COLOURS) {
        // Shorter and empty stretches are left at zero, so ofLine can look up any length without a
        // check.
        for (int length = WINNING_RUN; length <= BOARD_SIZE; ++length) {
            for (unsigned stones = 1; stones < 1u << length; ++stones) {
                values[stretchIndex(colour, stones, length)] = evaluate::calcDol(colour, stones, length);
            }
        }
    }
    return values;
}

}  // namespace

POS evaluate::getStartPos(POS pos, TDIRTYPE dir) {
    while (!pos.moved(dir, -1).isInvalid()) pos = pos.moved(dir, -1);
    return pos;
}

int evaluate::getChkDolCount(TDOLTYPE colour, const kivoBoard& board, POS pos, POS step, int distance) {
    const auto holds = [&](POS cell) {
        return colour == DOL_EMPTY ? board.isVacant(cell) : board.getDol(cell) == colour;
    };
    int count = 0;
    while (holds(pos + step * (distance + count))) ++count;
    return count + 1;
}

evaluate evaluate::calcDol(TDOLTYPE colour, unsigned stones, int length) {
    return Group(colour, stones, length).count();
}

evaluate evaluate::ofLine(TDOLTYPE colour, std::uint64_t line) {
    static const std::vector<evaluate> stretches = countAllStretches();

    const std::uint32_t obstacles = BoardLines::half(line, opponentOf(colour));
    evaluate value;
    for (std::uint32_t stones = BoardLines::stones(line, colour); stones != 0;) {
        // A mask of the bits below the lowest stone. The stretch begins just above the highest
        // obstacle in it and runs to the next one, so an obstacle bit must lie above every stone.
        // With obstacles at bits 2 and 9 and stones at 4 and 5, start is 3, length is 6 and the
        // shifted stones are 110.
        const std::uint32_t beforeFirstStone = ~stones & (stones - 1);
        const int start = std::bit_width(obstacles & beforeFirstStone);
        const int length = std::countr_zero(obstacles >> start);
        const std::uint32_t stretch = stones & ((1u << (start + length)) - 1);
        value += stretches[stretchIndex(colour, stretch >> start, length)];
        // Removes all stones of this stretch, so each stretch is counted once and the loop ends.
        stones ^= stretch;
    }
    return value;
}

evaluate evaluate::calcCount(TDOLTYPE colour, const kivoBoard& board, POS pos, TDIRTYPE dir) {
    if (pos.isInvalid() || dir == DIR_NONE) return {};
    return ofLine(colour, board.getLines().line(pos, dir));
}
