/*
 * Fills the lookup tables once, at construction. Every pair of side codes is classified by the
 * rules, then each state of five neighbouring cells is mapped to its share of the index for both
 * colours.
 */
#include "board_ai/patterns/ShapeTable.h"

#include <bit>

#include "board_ai/patterns/ShapeRules.h"

using namespace KIVO;

ShapeTable::ShapeTable() {
    for (TDOLTYPE colour : COLOURS) {
        classifyAllReads(colour);
        indexAllSides(colour);
    }
}

void ShapeTable::classifyAllReads(TDOLTYPE colour) {
    for (unsigned left = 1; left < SIDE_CODES; ++left) {
        for (unsigned right = 1; right < SIDE_CODES; ++right) {
            bitValue read;
            for (unsigned cells = left; cells > 1; cells >>= 1) read.setL(cells & 1);
            // The nearest cell is the lowest bit here but the highest in rightCode: 110 is read
            // back as 101. The index must therefore come from the read.
            for (unsigned cells = right; cells > 1; cells >>= 1) read.setR(cells & 1);
            _shapes[leftIndex(colour, read) + read.rightCode()] = classifyShape(read, colour);
        }
    }
}

void ShapeTable::indexAllSides(TDOLTYPE colour) {
    const int side = sideOf(colour);
    for (unsigned cells = 0; cells < CELL_STATES; ++cells) {
        const unsigned own = cells >> REACH * side;
        const unsigned blocked = cells >> REACH * (1 - side);
        bitValue read;
        // Cells are added from the point outwards, and the first blocked one ends the side.
        for (int i = REACH - 1; i >= 0 && !(blocked >> i & 1); --i) read.setL(own >> i & 1);
        for (int i = 0; i < REACH && !(blocked >> i & 1); ++i) read.setR(own >> i & 1);
        _left[cells] |= leftIndex(colour, read) << 16 * side;
        _right[cells] |= read.rightCode() << 16 * side;
    }
}
