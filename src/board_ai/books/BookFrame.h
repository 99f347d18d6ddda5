#pragma once

#include <cstdint>
#include <optional>

#include "board_ai/keys/PositionKey.h"

/// A position's box and its symmetries: what turns a board point into the byte that a book stores, and back.
/// `flip` is always the one under which the book has the position's key.
class BookFrame {
public:
    BookFrame() = default;
    explicit BookFrame(const PositionKey& position);

    const PositionKey& getPosition() const { return _position; }
    boardHashData getKey(int flip) const { return _position.getBoxKey(flip, _box); }

    /// Whether any flip but the identity leaves the stones' box as it is.
    bool isSymmetric() const { return _nSelfFlips > 1; }

    /// The point and its images under those flips.
    PointSet getSamePosSet(KIVO::POS pos) const;

    /// The byte that stands for a point and all its images; nothing for one too far outside the box to be
    /// read back.
    std::optional<std::uint8_t> getRPosVal(KIVO::POS pos, int flip) const;
    PointSet getSetPosFromRPosVal(std::uint8_t rpos, int flip) const;

private:
    bool isSelfFlip(int flip) const { return _nSelfFlips >> flip & 1; }
    KIVO::POS getMinRelaivePosFromFixedPos(KIVO::POS pos, int flip) const;
    /// The smallest image of a point that is given in the frame of the key.
    KIVO::POS getSamePosMinR(KIVO::POS inKey, int flip) const;

    PositionKey _position;
    StoneBox _box;
    unsigned _nSelfFlips = 1;
};
