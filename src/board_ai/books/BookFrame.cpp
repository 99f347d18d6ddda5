#include "board_ai/books/BookFrame.h"

#include "board_ai/keys/flipMgr.h"

using namespace KIVO;

BookFrame::BookFrame(const PositionKey& position) : _position(position), _box(position.getBox()) {
    for (int flip = 1; flip < flipMgr::FLIP_COUNT; ++flip) {
        if (_position.isSymmetric(flip, _box)) _nSelfFlips |= 1u << flip;
    }
}

PointSet BookFrame::getSamePosSet(POS pos) const {
    PointSet points;
    for (int flip = 0; flip < flipMgr::FLIP_COUNT; ++flip) {
        if (isSelfFlip(flip)) {
            points.insert(flipMgr::getFlipFixedPosInRelative(flip, pos, _box.min, _box.size(), false));
        }
    }
    return points;
}

std::optional<std::uint8_t> BookFrame::getRPosVal(POS pos, int flip) const {
    const std::uint8_t rpos = getMinRelaivePosFromFixedPos(pos, flip).oneByteFromRPos();
    if (!getSetPosFromRPosVal(rpos, flip).contains(pos)) return std::nullopt;
    return rpos;
}

PointSet BookFrame::getSetPosFromRPosVal(std::uint8_t rpos, int flip) const {
    const POS keySize = flipMgr::getFlipSize(flip, _box.size());
    POS inKey;
    inKey.setOneByteRPos(rpos, keySize.x, keySize.y);
    const POS pos = flipMgr::getFlipRelativePos(flip, inKey, keySize, false) + _box.min;
    // Only a damaged row names a stone. The images of a vacant point are vacant too.
    const bool isTaken = _position.stones[0].contains(pos) || _position.stones[1].contains(pos);
    return isTaken ? PointSet() : getSamePosSet(pos);
}

POS BookFrame::getMinRelaivePosFromFixedPos(POS pos, int flip) const {
    const POS keySize = flipMgr::getFlipSize(flip, _box.size());
    return getSamePosMinR(flipMgr::getRelativePosFromFixedPos(flip, pos, _box.min, keySize, true), flip);
}

POS BookFrame::getSamePosMinR(POS inKey, int flip) const {
    const POS keySize = flipMgr::getFlipSize(flip, _box.size());
    POS smallest = inKey;
    for (int symmetry = 1; symmetry < flipMgr::FLIP_COUNT; ++symmetry) {
        if (!isSelfFlip(symmetry)) continue;
        const int inKeySymmetry = flipMgr::getFlipFromFlip(symmetry, flip);
        smallest = std::min(smallest, flipMgr::getFlipRelativePos(inKeySymmetry, inKey, keySize, false));
    }
    return smallest;
}
