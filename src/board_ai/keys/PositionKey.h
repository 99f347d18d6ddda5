#pragma once

#include <array>
#include <string>

#include "board_ai/board/MoveChain.h"
#include "board_ai/board/PointSet.h"
#include "board_ai/keys/boardHashData.h"

/// A rectangle of the board, both corners included.
struct StoneBox {
    KIVO::POS min = KIVO::CENTER_POS;
    KIVO::POS max = KIVO::CENTER_POS;

    /// The stones' bounding box, widened by a margin and clamped to the board; the centre when there are
    /// none.
    static StoneBox around(const PointSet& stones, int margin);

    KIVO::POS size() const { return max - min + KIVO::POS{1, 1}; }
    bool contains(KIVO::POS pos) const {
        return pos.x >= min.x && pos.x <= max.x && pos.y >= min.y && pos.y <= max.y;
    }
    bool operator==(const StoneBox&) const = default;
};

/// The full-board key: what identifies a position, whatever the order of its moves. Every other key is
/// computed from it.
struct PositionKey {
    std::array<PointSet, 2> stones;
    int moveCount = 0;

    /// The position that the moves, passes included, lead to from the empty board.
    static PositionKey of(const MoveChain& moves) {
        PositionKey key;
        moves.forEach([&key](KIVO::POS move) { key.stones[key.moveCount++ % 2].insert(move); });
        return key;
    }

    /// The position after the side to move has played a vacant point or passed.
    PositionKey after(KIVO::POS move) const {
        PositionKey next = *this;
        next.stones[moveCount % 2].insert(move);
        ++next.moveCount;
        return next;
    }

    /// The position one move earlier, without the stone on that point.
    PositionKey before(KIVO::POS move) const;

    StoneBox getBox() const { return StoneBox::around(stones[0] | stones[1], 1); }
    boardHashData getBoxKey(int flip) const { return getBoxKey(flip, getBox()); }
    /// The same for a caller that has the box at hand.
    boardHashData getBoxKey(int flip, const StoneBox& box) const;

    /// Whether the stones of the box are the same under a flip of the box.
    bool isSymmetric(int flip, const StoneBox& box) const;

    /// The move count and all cells, in upper-case hexadecimal.
    std::string getText(int flip) const;

    bool operator==(const PositionKey&) const = default;

    struct Hash {
        std::size_t operator()(const PositionKey& key) const {
            return key.stones[1].hash(key.stones[0].hash(key.moveCount));
        }
    };
};
