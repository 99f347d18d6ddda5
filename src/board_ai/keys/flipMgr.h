#pragma once

#include <utility>

#include "board_ai/board/Pos.h"

/// The eight symmetries of a board or a box. In a flip, bit 0 mirrors x, bit 1 mirrors y and bit 2 then swaps
/// the two. A size is a point of width and height.
class flipMgr {
public:
    static constexpr int FLIP_COUNT = 8;

    static constexpr KIVO::POS getFlipPos(int flip, KIVO::POS pos) {
        return getFlipRelativePos(flip, pos, {KIVO::BOARD_SIZE, KIVO::BOARD_SIZE}, false);
    }

    static constexpr KIVO::POS getFlipSize(int flip, KIVO::POS size) {
        return flip & SWAP ? KIVO::POS{size.y, size.x} : size;
    }

    /// Flips a point relative to a box. With `swapFirst` it undoes what it does without.
    static constexpr KIVO::POS getFlipRelativePos(int flip, KIVO::POS pos, KIVO::POS size, bool swapFirst) {
        if (flip & SWAP && swapFirst) std::swap(pos.x, pos.y);
        if (flip & MIRROR_X) pos.x = size.x - 1 - pos.x;
        if (flip & MIRROR_Y) pos.y = size.y - 1 - pos.y;
        if (flip & SWAP && !swapFirst) std::swap(pos.x, pos.y);
        return pos;
    }

    static constexpr KIVO::POS getRelativePosFromFixedPos(int flip, KIVO::POS pos, KIVO::POS origin,
                                                          KIVO::POS size, bool swapFirst) {
        return getFlipRelativePos(flip, pos - origin, size, swapFirst);
    }

    static constexpr KIVO::POS getFlipFixedPosInRelative(int flip, KIVO::POS pos, KIVO::POS origin,
                                                         KIVO::POS size, bool swapFirst) {
        return getRelativePosFromFixedPos(flip, pos, origin, size, swapFirst) + origin;
    }

    /// What a symmetry of a position becomes in the frame of the key that it has under `frame`.
    static constexpr int getFlipFromFlip(int symmetry, int frame) {
        constexpr int BOTH_MIRRORS = MIRROR_X | MIRROR_Y;
        const bool isAxisMirror = symmetry == MIRROR_X || symmetry == MIRROR_Y;
        const bool isDiagonalMirror = symmetry == SWAP || symmetry == (SWAP | BOTH_MIRRORS);
        const bool tradesPlaces =
            (isAxisMirror && frame & SWAP) || (isDiagonalMirror && (frame == MIRROR_X || frame == MIRROR_Y));
        return tradesPlaces ? symmetry ^ BOTH_MIRRORS : symmetry;
    }

private:
    static constexpr int MIRROR_X = 1;
    static constexpr int MIRROR_Y = 2;
    static constexpr int SWAP = 4;
};
