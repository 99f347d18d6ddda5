/*
 * Searches a read for stone patterns and counts vacant cells; the shape itself comes from the
 * precomputed table, not from matching here.
 */
#include "board_ai/patterns/bitValue.h"

#include "board_ai/patterns/ShapeTable.h"

int bitValue::getLeftZeroCnt(int index) const {
    int count = 0;
    while (exists(index - 1 - count) && !isStone(index - 1 - count)) ++count;
    return count;
}

int bitValue::getRightZeroCnt(int index) const {
    int count = 0;
    while (exists(index + count) && !isStone(index + count)) ++count;
    return count;
}

bool bitValue::isRightEqual(int index, std::string_view cells) const {
    for (char cell : cells) {
        if (!exists(index) || isStone(index++) != (cell == '1')) return false;
    }
    return true;
}

bool bitValue::findPartten(std::string_view cells, int& start) const {
    // The first start is the earliest whose window still reaches the point: with the centre at 6
    // and four cells, starts run from 3 to 6.
    for (start = std::max(0, _nCentre + 1 - static_cast<int>(cells.size())); start <= _nCentre; ++start) {
        if (isRightEqual(start, cells)) return true;
    }
    return false;
}

KIVO::LineShape bitValue::getPattern(KIVO::TDOLTYPE colour) const {
    return ShapeTable::get().lookUp(colour, *this);
}
