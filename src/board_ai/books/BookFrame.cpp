/*
 * Translates between board points and the bytes that a book keeps with a position's key. The
 * stones' box and the flips that map the position onto itself are measured once, at construction.
 * To write, a point is taken into the flipped frame of the key and replaced by its smallest image;
 * to read, the byte is turned back into a board point and spread over all its images.
 * _bOwnsPosition tells which member of the union is in use and whether it has to be deleted.
 */
#include "board_ai/books/BookFrame.h"

#include "board_ai/keys/flipMgr.h"

using namespace KIVO;

BookFrame::BookFrame(const PositionKey& position)
    : _pPosition(new PositionKey(position)), _bOwnsPosition(true) {
    measure(position);
}

BookFrame::BookFrame(const MoveChain& moves, const PositionKey& position) : _pMoves(&moves) {
    measure(position);
}

BookFrame& BookFrame::operator=(const BookFrame& other) {
    // Without this, forgetPosition would delete the very position that is about to be copied.
    if (this == &other) return *this;
    forgetPosition();
    if (other._bOwnsPosition) {
        _pPosition = new PositionKey(*other._pPosition);
    } else {
        _pMoves = other._pMoves;
    }
    // Set only after the allocation: if new throws, the frame is left without a position and its
    // destructor deletes nothing.
    _bOwnsPosition = other._bOwnsPosition;
    _box = other._box;
    _nSelfFlips = other._nSelfFlips;
    return *this;
}

BookFrame& BookFrame::operator=(BookFrame&& other) noexcept {
    if (this == &other) return *this;
    forgetPosition();
    if (other._bOwnsPosition) {
        // The source loses both pointer and ownership, so the position is deleted only once.
        _pPosition = std::exchange(other._pPosition, nullptr);
    } else {
        _pMoves = other._pMoves;
    }
    _bOwnsPosition = std::exchange(other._bOwnsPosition, false);
    _box = other._box;
    _nSelfFlips = other._nSelfFlips;
    return *this;
}

void BookFrame::forgetPosition() {
    if (_bOwnsPosition) delete _pPosition;
    _pPosition = nullptr;
    _bOwnsPosition = false;
}

void BookFrame::measure(const PositionKey& position) {
    const StoneBox box = position.getBox();
    _box = {static_cast<std::uint8_t>(box.min.x), static_cast<std::uint8_t>(box.min.y),
            static_cast<std::uint8_t>(box.max.x), static_cast<std::uint8_t>(box.max.y)};
    // Bit 0 stands for the identity and is always set. If flip 2 is the only symmetry, the value
    // is 1 | 4 = 5, and anything above 1 means symmetric.
    _nSelfFlips = 1;
    for (int flip = 1; flip < flipMgr::FLIP_COUNT; ++flip) {
        if (position.isSymmetric(flip, box)) _nSelfFlips |= 1u << flip;
    }
}

PositionKey BookFrame::getPosition() const {
    if (_bOwnsPosition) return *_pPosition;
    // Builds the position from the moves at each call, so code that already has it should pass it
    // on.
    return _pMoves ? PositionKey::of(*_pMoves) : PositionKey();
}

PointSet BookFrame::getSamePosSet(POS pos) const {
    const StoneBox box = getBox();
    PointSet points;
    for (int flip = 0; flip < flipMgr::FLIP_COUNT; ++flip) {
        if (isSelfFlip(flip)) {
            points.insert(flipMgr::getFlipFixedPosInRelative(flip, pos, box.min, box.size(), false));
        }
    }
    return points;
}

std::optional<std::uint8_t> BookFrame::getRPosVal(POS pos, int flip) const {
    const std::uint8_t rpos = getMinRelaivePosFromFixedPos(pos, flip).oneByteFromRPos();
    // Reads the byte back as a check: a point that does not survive the trip gets none, nor does
    // one with a stone, for which the set is empty.
    if (!getSetPosFromRPosVal(rpos, flip).contains(pos)) return std::nullopt;
    return rpos;
}

PointSet BookFrame::getSetPosFromRPosVal(std::uint8_t rpos, int flip) const {
    return getSetPosFromRPosVal(rpos, flip, getPosition());
}

PointSet BookFrame::getSetPosFromRPosVal(std::uint8_t rpos, int flip, const PositionKey& position) const {
    const StoneBox box = getBox();
    // The byte was written in the key's frame, so it is decoded with the size of the flipped box
    // before the point is turned back and moved to the box's corner.
    const POS keySize = flipMgr::getFlipSize(flip, box.size());
    POS inKey;
    inKey.setOneByteRPos(rpos, keySize.x, keySize.y);
    const POS pos = flipMgr::getFlipRelativePos(flip, inKey, keySize, false) + box.min;
    // Only a damaged row names a stone. The images of a vacant point are vacant too.
    const bool isTaken = position.stones[0].contains(pos) || position.stones[1].contains(pos);
    return isTaken ? PointSet() : getSamePosSet(pos);
}

POS BookFrame::getMinRelaivePosFromFixedPos(POS pos, int flip) const {
    const StoneBox box = getBox();
    const POS keySize = flipMgr::getFlipSize(flip, box.size());
    return getSamePosMinR(flipMgr::getRelativePosFromFixedPos(flip, pos, box.min, keySize, true), flip);
}

POS BookFrame::getSamePosMinR(POS inKey, int flip) const {
    const POS keySize = flipMgr::getFlipSize(flip, getBox().size());
    POS smallest = inKey;
    for (int symmetry = 1; symmetry < flipMgr::FLIP_COUNT; ++symmetry) {
        if (!isSelfFlip(symmetry)) continue;
        // The self flips are numbered for the board's frame, but inKey is already flipped, so each
        // is converted first. Taking the smallest gives all images of a point the same byte.
        const int inKeySymmetry = flipMgr::getFlipFromFlip(symmetry, flip);
        smallest = std::min(smallest, flipMgr::getFlipRelativePos(inKeySymmetry, inKey, keySize, false));
    }
    return smallest;
}
