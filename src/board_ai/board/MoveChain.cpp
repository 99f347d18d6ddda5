#include "board_ai/board/MoveChain.h"

MoveChain::MoveChain(const MoveChain& before, KIVO::POS move) {
    if (before._own.size() < OWN_MOVES) {
        _pShared = before._pShared;
        _own = before._own;
        _own.push_back(move);
        return;
    }
    PointList moves = before.getMoves();
    moves.push_back(move);
    _pShared = std::make_shared<const PointList>(std::move(moves));
}

PointList MoveChain::getMoves() const {
    PointList moves = _pShared ? *_pShared : PointList();
    moves.append(_own);
    return moves;
}
