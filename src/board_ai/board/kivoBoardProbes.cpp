// Hypothetical stones, and the questions about one line that the threat analysis asks with them.

#include "board_ai/board/TestStones.h"
#include "board_ai/board/kivoBoard.h"

using namespace KIVO;

namespace {

/// Visits the vacant cells on both sides of a point, up to `reach` away, passing over the colour's stones. A
/// side ends at the other colour, at the edge and after `gapLimit` vacant cells in a row.
template <class Visit>
void forEachVacantAlong(const kivoBoard& board, POS pos, TDOLTYPE colour, TDIRTYPE dir, int reach,
                        int gapLimit, Visit visit) {
    for (int sign : {1, -1}) {
        int gap = 0;
        for (int distance = 1; distance <= reach; ++distance) {
            const POS cell = pos.moved(dir, sign * distance);
            if (board.getDol(cell) == colour) {
                gap = 0;
                continue;
            }
            if (!board.isVacant(cell) || ++gap > gapLimit) break;
            visit(cell);
        }
    }
}

}  // namespace

bool kivoBoard::isTestPutDol(POS pos, TDOLTYPE colour) const {
    if (pos.isInvalid()) return false;
    if (colour == DOL_BLACK) return getDol(pos) == DOL_EMPTY;
    return colour != DOL_WHITE || isVacant(pos);
}

bool kivoBoard::testPutDol(POS pos, TDOLTYPE colour) {
    if (pos.isInvalid() || _nTestCells == MAX_TEST_CELLS) return false;
    _testCells[_nTestCells++] = {static_cast<std::uint8_t>(pos.code()), _cells[pos.code()]};
    setCell(pos, colour);
    return true;
}

void kivoBoard::testPutDolClear(int keep) {
    while (_nTestCells > keep) {
        const TestCell& cell = _testCells[--_nTestCells];
        setCell(POS::fromCode(cell.code), static_cast<TDOLTYPE>(cell.replaced));
    }
}

PointSet kivoBoard::get4CAttackPosList(POS pos, TDOLTYPE colour, TDIRTYPE dir) {
    PointSet points;
    const TestStones first(*this, colour, {pos});
    forEachVacantAlong(*this, pos, colour, dir, 4, 3, [&](POS cell) {
        TestStones second(*this);
        second.tryPut(colour, {cell});
        if (evaluate::calcCount(colour, *this, pos, dir).closed(4) > 0) points.insert(cell);
    });
    return points;
}

PointSet kivoBoard::get3ODepensPosList(POS pos, TDOLTYPE colour, TDIRTYPE dir) const {
    PointSet points;
    forEachVacantAlong(*this, pos, colour, dir, BoardLines::REACH, 1, [&](POS cell) { points.insert(cell); });
    return points;
}

bool kivoBoard::is3OWithSpace(POS pos, TDOLTYPE colour, TDIRTYPE dir, POS& gap) const {
    // The distances of the first cells beyond the run through the point.
    const int ahead = evaluate::getChkDolCount(colour, *this, pos, DIR_STEPS[dir]);
    const int behind = evaluate::getChkDolCount(colour, *this, pos, DIR_STEPS[dir] * -1);
    if (ahead + behind - 1 >= 3) return false;
    gap = pos.moved(dir, getDol(pos.moved(dir, ahead + 1)) == colour ? ahead : -1);
    return true;
}
