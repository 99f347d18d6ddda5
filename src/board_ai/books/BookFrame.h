#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "board_ai/keys/PositionKey.h"

/// A position's box and its symmetries: what turns a board point into the byte that a book stores, and back.
/// `flip` is always the one under which the book has the position's key.
class BookFrame {
public:
    BookFrame() = default;
    /// Keeps a copy of the position.
    explicit BookFrame(const PositionKey& position);
    /// Reads the position, which is given for a start, from moves that outlive the frame: a search node need
    /// not hold it twice.
    BookFrame(const MoveChain& moves, const PositionKey& position);
    BookFrame(const BookFrame& other) { *this = other; }
    BookFrame& operator=(const BookFrame& other);
    BookFrame(BookFrame&& other) noexcept { *this = std::move(other); }
    BookFrame& operator=(BookFrame&& other) noexcept;
    ~BookFrame() { forgetPosition(); }

    PositionKey getPosition() const;
    boardHashData getKey(int flip) const { return getKey(flip, getPosition()); }
    /// The same for a caller that has the position at hand.
    boardHashData getKey(int flip, const PositionKey& position) const {
        return position.getBoxKey(flip, getBox());
    }

    /// Whether any flip but the identity leaves the stones' box as it is.
    bool isSymmetric() const { return _nSelfFlips > 1; }

    /// The point and its images under those flips.
    PointSet getSamePosSet(KIVO::POS pos) const;

    /// The byte that stands for a point and all its images; nothing for one too far outside the box to be
    /// read back.
    std::optional<std::uint8_t> getRPosVal(KIVO::POS pos, int flip) const;
    PointSet getSetPosFromRPosVal(std::uint8_t rpos, int flip) const;

private:
    void measure(const PositionKey& position);
    StoneBox getBox() const { return {{_box[0], _box[1]}, {_box[2], _box[3]}}; }
    bool isSelfFlip(int flip) const { return _nSelfFlips >> flip & 1; }
    KIVO::POS getMinRelaivePosFromFixedPos(KIVO::POS pos, int flip) const;
    /// The smallest image of a point that is given in the frame of the key.
    KIVO::POS getSamePosMinR(KIVO::POS inKey, int flip) const;
    PointSet getSetPosFromRPosVal(std::uint8_t rpos, int flip, const PositionKey& position) const;

    void forgetPosition();

    // A search has a frame for each position that it meets, so the frame holds one pointer: to a copy of its
    // own, or to the moves of a position that outlives it.
    union {
        const PositionKey* _pPosition = nullptr;
        const MoveChain* _pMoves;
    };
    /// The corners of the box, as `StoneBox` has them.
    std::array<std::uint8_t, 4> _box{KIVO::CENTER_POS.x, KIVO::CENTER_POS.y, KIVO::CENTER_POS.x,
                                     KIVO::CENTER_POS.y};
    std::uint8_t _nSelfFlips = 1;
    bool _bOwnsPosition = false;
};
