/*
 * Builds chains that share a counted list of early moves.
 */
#include "board_ai/board/MoveChain.h"

MoveChain::MoveChain(const PointList& moves) : _pShared(new Shared{.moves = moves}) {}

MoveChain::MoveChain(const MoveChain& before, KIVO::POS move) {
    if (before._own.size() < OWN_MOVES) {
        _pShared = before._pShared;
        retain();
        _own = before._own;
        _own.push_back(move);
        return;
    }
    // With fourteen own moves already held, all of them are flattened into a new list and _own
    // starts empty.
    _pShared = new Shared{.moves = before.getMoves()};
    _pShared->moves.push_back(move);
}

PointList MoveChain::getMoves() const {
    PointList moves = _pShared ? _pShared->moves : PointList();
    moves.append(_own);
    return moves;
}
