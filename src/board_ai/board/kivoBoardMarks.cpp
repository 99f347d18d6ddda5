// Black's forbidden points. Online opponents must arrive at the same marks, so the limits of the double-three
// test and the order in which points are examined are part of the rules.

#include <bit>

#include "board_ai/board/kivoBoard.h"

using namespace KIVO;

void kivoBoard::searchBlackX(POS pos) {
    constexpr int REACH = BoardLines::REACH;
    // A run of 2 * REACH + 1 bits centred on pos.x. Shifting left before right drops the columns
    // beyond the left edge: with a reach of 4 and x = 1, columns 0 to 5 remain.
    const unsigned columns = ((1u << (2 * REACH + 1)) - 1) << pos.x >> REACH;
    const int lastRow = std::min(pos.y + REACH, BOARD_SIZE - 1);

    for (int y = std::max(pos.y - REACH, 0); y <= lastRow; ++y) {
        // Works on a copy of the row, lowest column first, so setSuspect below does not disturb
        // the walk. Marks set here are already in the cells when later points are examined.
        for (unsigned row = _values.suspectRows[y] & columns; row; row &= row - 1) {
            const POS suspect{std::countr_zero(row), y};
            const SDolPattern& pattern = getPattern(DOL_BLACK, suspect);
            const TDOLTYPE mark = pattern.calcMark(*this, suspect);
            if (mark != getDol(suspect)) {
                // setBlackX writes only to an empty cell, so a mark that changes kind is removed
                // first and the listener hears of both steps.
                clearBlackX(suspect);
                if (mark != DOL_EMPTY) setBlackX(suspect, mark);
            }
            _values.setSuspect(suspect, pattern.mayBeForbidden());
        }
    }
}

void kivoBoard::setBlackX(POS pos, TDOLTYPE mark) {
    if (getDol(pos) != DOL_EMPTY) return;
    _values.marks.insert(pos);
    setCell(pos, mark);
    notify(pos, mark);
}

void kivoBoard::clearBlackX(POS pos) {
    if (!isBlackX(getDol(pos))) return;
    _values.marks.erase(pos);
    setCell(pos, DOL_EMPTY);
    notify(pos, DOL_EMPTY);
}

// Goes by the list and not by the cells: clearStones has already wiped those, and clearBlackX
// would then return without telling the listener.
void kivoBoard::clearAllBlackXOnBoard() {
    for (POS pos : _values.marks) {
        _values.marks.erase(pos);
        setCell(pos, DOL_EMPTY);
        notify(pos, DOL_EMPTY);
    }
}

bool kivoBoard::check33Pos(POS pos, TDIRTYPE excludedDir) const {
    const SDolPattern& pattern = getPattern(DOL_BLACK, pos);
    const auto isReal = [&](TDIRTYPE dir) {
        return dir != excludedDir && OPEN_THREES.contains(pattern.kind(dir)) && isRealThree(pos, dir);
    };
    return std::ranges::count_if(DIRECTIONS, isReal) >= 2;
}

// The defence points of a three surround the cells that make an open four of it. Offsets are steps from pos.
bool kivoBoard::isRealThree(POS pos, TDIRTYPE dir) const {
    const auto opens = [&](int offset) {
        return offset != 0 && isPossible4OForBlack(pos, pos.moved(dir, offset), dir);
    };
    std::array<int, 4> defence{};
    const int count = getPattern(DOL_BLACK, pos).shapes[dir].getDefenceOffsets(defence);

    if (count == 1) {
        if (defence[0] != 0) return opens(defence[0]);
        // The point itself is the only defence, so it ends the three. With stones on 1 and 2, away
        // is -1 and the cells tried are -1 and 3, the two that extend the run.
        const int away = isStone(getDol(pos.moved(dir, 1))) ? -1 : 1;
        return opens(away) || opens(-3 * away);
    }
    if (count == 3) return defence[1] == 0 ? opens(defence[0]) || opens(defence[2]) : opens(defence[1]);

    const int first = defence[count == 4 ? 1 : 0];
    const int second = defence[count == 4 ? 2 : 1];
    // Offsets 0 and 3 mean that pos is one end of the span; the cells tried are 3 and, in place of
    // pos itself, -1.
    if (second - first >= 2 && first == 0) return opens(second) || opens(-1);
    if (second - first >= 2 && second == 0) return opens(first) || opens(1);
    return opens(first) || opens(second);
}

bool kivoBoard::isPossible4OForBlack(POS pos, POS other, TDIRTYPE dir) const {
    if (getDol(other) == DOL_DOUBLE_FOUR || getDol(other) == DOL_OVERLINE) return false;
    if (dir == DIR_NONE) dir = pos.getDir(other);

    const SDolPattern& there = getPattern(DOL_BLACK, other);
    // A five is accepted before fours and overlines are looked at, since it wins whatever else the
    // stone makes.
    if (there.makesFive(DOL_BLACK)) return true;
    if (there.hasPattern4Or(PATTERN_OVERLINE, PATTERN_CLOSED_FOUR, PATTERN_BROKEN_FOUR, PATTERN_OPEN_FOUR)) {
        return false;
    }
    // Counts the threes as stored, without asking whether they are real, so this test does not
    // lead back into isRealThree.
    if (there.count(OPEN_THREES, dir) > 1) return false;
    return dir != DIR_NONE && calcPair(DOL_BLACK, pos, dir, other).kind() == PATTERN_OPEN_FOUR;
}
