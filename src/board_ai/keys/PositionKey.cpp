/*
 * Derives box keys, symmetry tests and text from the two stone sets of a position. A StoneBox
 * picks the rectangle, flipMgr maps its points, and boardHashData packs the cells. None of these
 * methods alters the position it is called on.
 */
#include "board_ai/keys/PositionKey.h"

#include <cstdio>

#include "board_ai/keys/flipMgr.h"

using namespace KIVO;

StoneBox StoneBox::around(const PointSet& stones, int margin) {
    if (stones.empty()) return {};
    // The bounds start inverted so that the first stone replaces both. With margin 1, stones on
    // (0,7) and (3,9) give (0,6) to (4,10), x being clamped at the edge.
    constexpr int LAST = BOARD_SIZE - 1;
    POS low{LAST, LAST};
    POS high{0, 0};
    for (POS pos : stones) {
        low = {std::min(low.x, pos.x), std::min(low.y, pos.y)};
        high = {std::max(high.x, pos.x), std::max(high.y, pos.y)};
    }
    return {{std::max(low.x - margin, 0), std::max(low.y - margin, 0)},
            {std::min(high.x + margin, LAST), std::min(high.y + margin, LAST)}};
}

PositionKey PositionKey::before(POS move) const {
    PositionKey previous = *this;
    for (PointSet& side : previous.stones) side.erase(move);
    --previous.moveCount;
    return previous;
}

// The stones must lie inside the box, because addStone computes a cell index without checking it.
boardHashData PositionKey::getBoxKey(int flip, const StoneBox& box) const {
    const POS size = flipMgr::getFlipSize(flip, box.size());
    boardHashData key = boardHashData::ofEmptyBox(size);
    for (TDOLTYPE colour : COLOURS) {
        for (POS pos : stones[sideOf(colour)]) {
            key.addStone(flipMgr::getRelativePosFromFixedPos(flip, pos, box.min, size, true), colour);
        }
    }
    return key;
}

bool PositionKey::isSymmetric(int flip, const StoneBox& box) const {
    // A flip that swaps the axes can hold only for a square box.
    if (flipMgr::getFlipSize(flip, box.size()) != box.size()) return false;
    for (const PointSet& side : stones) {
        for (POS pos : side) {
            if (!side.contains(flipMgr::getFlipFixedPosInRelative(flip, pos, box.min, box.size(), true))) {
                return false;
            }
        }
    }
    return true;
}

std::string PositionKey::getText(int flip) const {
    const boardHashData cells = getBoxKey(flip, {{0, 0}, {BOARD_SIZE - 1, BOARD_SIZE - 1}});
    std::string text;
    const auto append = [&text](unsigned value) {
        char digits[9];
        std::snprintf(digits, sizeof digits, "%02X", value);
        text += digits;
    };
    append(moveCount);
    // The size byte is skipped, being the same for every full-board key.
    for (std::uint8_t byte : cells.bytes().subspan(1)) append(byte);
    return text;
}
