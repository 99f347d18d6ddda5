// Reading shapes off the board, and keeping shapes and line values up to date after a move.

#include <bit>

#include "board_ai/AiLevel.h"
#include "board_ai/board/kivoBoard.h"
#include "board_ai/patterns/ShapeTable.h"

using namespace KIVO;

namespace {

constexpr int REACH = BoardLines::REACH;

/// The cells within reach of a cell of a line, and that cell.
constexpr std::uint32_t windowAround(int bit) {
    // Needs bit >= REACH, as a negative shift is undefined. With a reach of 4, bit 10 gives bits 6
    // to 14.
    return ((1u << (2 * REACH + 1)) - 1) << (bit - REACH);
}

}  // namespace

int kivoBoard::getScore(TDOLTYPE colour, POS pos) const {
    // Marks bind black alone, so white's score on a marked point still comes from its shapes.
    if (colour == DOL_BLACK && _values.marks.contains(pos)) return -getDol(pos);
    return getPattern(colour, pos).calcScore(levelSumsShapes());
}

bitValue kivoBoard::makeBitValue(TDOLTYPE colour, POS pos, TDIRTYPE dir, POS extra, bool* metExtra) const {
    bitValue read;
    if (metExtra) *metExtra = false;
    for (int sign : {-1, 1}) {
        for (int distance = 1; distance <= REACH; ++distance) {
            const POS cellPos = pos.moved(dir, sign * distance);
            const TDOLTYPE cell = getDol(cellPos);
            // Stops before the test for extra, so an extra point on or behind an opposing stone is
            // never met and calcPair then answers with no shape.
            if (cell == DOL_INVALID || cell == opponentOf(colour)) break;
            if (metExtra && cellPos == extra) *metExtra = true;
            // A mark counts as a vacant cell here, for black too.
            const bool isOwn = cell == colour || cellPos == extra;
            sign < 0 ? read.setL(isOwn) : read.setR(isOwn);
        }
    }
    return read;
}

LineShape kivoBoard::calcSingle(TDOLTYPE colour, POS pos, TDIRTYPE dir) const {
    if (pos.isInvalid()) return {};
    const std::uint64_t line = _lines.line(pos, dir);
    const ShapeTable::Shapes shapes = ShapeTable::get().lookUp(line, BoardLines::bitOf(pos, dir));
    return colour == DOL_BLACK ? confirmBlackThree(shapes.black, pos, dir, line) : shapes.white;
}

LineShape kivoBoard::calcPair(TDOLTYPE colour, POS pos, TDIRTYPE dir, POS extra) const {
    bool metExtra = false;
    const bitValue read = makeBitValue(colour, pos, dir, extra, &metExtra);
    if (!metExtra) return {};
    const LineShape shape = read.getPattern(colour);
    if (colour == DOL_WHITE) return shape;
    // Adds extra to black's stones in a copy of the line, so that confirmBlackThree steps over it
    // when it looks for the ends. The stone on pos needs no bit, because that walk starts one cell
    // away.
    const std::uint64_t extraStone = std::uint64_t{1} << BoardLines::bitOf(extra, dir);
    return confirmBlackThree(shape, pos, dir, _lines.line(pos, dir) | extraStone);
}

// The one rule that looks beyond the line: a solid black three is open only if one of its ends has room for
// an open four and is not spoilt by a four or an overline that black would make there on another line.
LineShape kivoBoard::confirmBlackThree(LineShape shape, POS pos, TDIRTYPE dir, std::uint64_t line) const {
    if (shape.kind() != PATTERN_OPEN_THREE) return shape;

    const int bit = BoardLines::bitOf(pos, dir);
    const std::uint32_t stones = BoardLines::stones(line, DOL_BLACK);
    // With black on 1 and 2, the ends are -1 and 3. A four that includes -1 is open only if -2 is
    // empty too, and one that includes 3 needs 4 empty. One good end is enough.
    for (int sign : {-1, 1}) {
        int end = sign;
        while (stones >> (bit + end) & 1) end += sign;
        const bool hasRoom = BoardLines::emptyCells(line) >> (bit + end + sign) & 1;
        const SDolPattern& atEnd = getPattern(DOL_BLACK, pos.moved(dir, end));
        if (hasRoom && !atEnd.hasPattern4Or(PATTERN_OVERLINE, PATTERN_CLOSED_FOUR, PATTERN_BROKEN_FOUR,
                                            PATTERN_OPEN_FOUR, dir)) {
            return shape;
        }
    }
    return LineShape(PATTERN_CLOSED_THREE);
}

// The search for marks compares shapes of several directions at a point, so it waits until every
// line through the move has been read again.
void kivoBoard::calcPatterns(POS pos) {
    for (TDIRTYPE dir : DIRECTIONS) calcLinePatterns(pos, dir);
    searchBlackX(pos);
}

// Reads again the empty cells within reach of pos on one line, for both colours. A stored three is
// tested again only when a move falls on its own line, not when one of its ends gains a four
// elsewhere.
void kivoBoard::calcLinePatterns(POS pos, TDIRTYPE dir) {
    const ShapeTable& table = ShapeTable::get();
    const std::uint64_t line = _lines.line(pos, dir);
    const int centre = BoardLines::bitOf(pos, dir);
    const int codeStep = DIR_STEPS[dir].code();
    // An origin for the arithmetic only, and need not be a cell of the board: a cell two bits
    // above the centre gets pos.code() + 2 * codeStep.
    const int codeOfBitZero = pos.code() - centre * codeStep;

    for (std::uint32_t cells = BoardLines::emptyCells(line) & windowAround(centre); cells;
         cells &= cells - 1) {
        const int bit = std::countr_zero(cells);
        const int code = codeOfBitZero + bit * codeStep;
        auto [black, white] = table.lookUp(line, bit);
        if (black.kind() == PATTERN_OPEN_THREE) {
            black = confirmBlackThree(black, POS::fromCode(code), dir, line);
        }
        _values.patterns[sideOf(DOL_WHITE)][code].shapes[dir] = white;
        calcPosPatternDetail(code, dir, black);
    }
}

// Stores black's shape and notes whether the point needs the full test for a mark.
inline void kivoBoard::calcPosPatternDetail(int code, TDIRTYPE dir, LineShape black) {
    SDolPattern& pattern = _values.patterns[sideOf(DOL_BLACK)][code];
    // Looks at the old shape as well as the new one, so it must come before the assignment. A
    // three that drops from open to closed has to update the suspect flag just as a new one does.
    const bool concernsMarks = std::max(pattern.kind(dir), black.kind()) >= PATTERN_OPEN_THREE;
    pattern.shapes[dir] = black;
    if (concernsMarks) _values.setSuspect(POS::fromCode(code), pattern.mayBeForbidden());
}

// Swaps each line's old share of the total for its new one, which saves adding up all lines: if a
// share goes from 1 to 2, a total of 5 becomes 6. Both colours are read again, since a stone of
// one also blocks the other. The stone must already be in _lines.
void kivoBoard::calcLineValues(POS pos) {
    for (TDIRTYPE dir : DIRECTIONS) {
        const int index = evaluate::getIdx(pos, dir);
        if (index < 0) continue;
        const std::uint64_t line = _lines.line(pos, dir);
        for (TDOLTYPE colour : COLOURS) {
            evaluate& stored = _values.lines[sideOf(colour)][dir][index];
            evaluate& total = _values.totals[sideOf(colour)];
            total -= stored;
            stored = evaluate::ofLine(colour, line);
            total += stored;
        }
    }
}
