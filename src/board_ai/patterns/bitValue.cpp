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

bool bitValue::findPartten(std::string_view cells, int& start) const {
    const int width = static_cast<int>(cells.size());
    unsigned wanted = 0;
    for (char cell : cells) wanted = wanted << 1 | unsigned{cell == '1'};

    for (start = std::max(0, _nCentre - width + 1); start <= _nCentre && start + width <= _nCount; ++start) {
        if ((_nBits >> (_nCount - start - width) & ((1u << width) - 1)) == wanted) return true;
    }
    return false;
}

KIVO::LineShape bitValue::getPattern(KIVO::TDOLTYPE colour) const {
    return ShapeTable::get().lookUp(colour, *this);
}
