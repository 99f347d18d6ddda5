#pragma once

#include <memory>

#include "board_ai/board/PointList.h"

/// The moves that lead to a position from the empty board, passes included.
///
/// The positions of a search have their first moves in common, so a chain shares those with the chain that
/// it was made from, and holds just its last few itself.
class MoveChain {
public:
    MoveChain() = default;
    explicit MoveChain(const PointList& moves) : _pShared(std::make_shared<const PointList>(moves)) {}
    /// The moves of another chain, and one more.
    MoveChain(const MoveChain& before, KIVO::POS move);

    int size() const { return (_pShared ? _pShared->size() : 0) + _own.size(); }
    KIVO::POS back() const { return _own.empty() && _pShared ? _pShared->back() : _own.back(); }
    PointList getMoves() const;

    /// Calls `visit` with each move in order.
    template <typename Visit>
    void forEach(Visit visit) const {
        if (_pShared) {
            for (KIVO::POS move : *_pShared) visit(move);
        }
        for (KIVO::POS move : _own) visit(move);
    }

private:
    /// How many moves a chain holds before it starts a new shared list.
    static constexpr int OWN_MOVES = 14;

    std::shared_ptr<const PointList> _pShared;
    PointList _own;
};
