#pragma once

#include <atomic>
#include <utility>

#include "board_ai/board/PointList.h"

/// The moves that lead to a position from the empty board, passes included.
///
/// The positions of a search have their first moves in common, so a chain shares those with the chain that
/// it was made from, and holds just its last few itself.
class MoveChain {
public:
    MoveChain() = default;
    explicit MoveChain(const PointList& moves);
    /// The moves of another chain, and one more.
    MoveChain(const MoveChain& before, KIVO::POS move);
    MoveChain(const MoveChain& other) : _pShared(other._pShared), _own(other._own) { retain(); }
    MoveChain(MoveChain&& other) noexcept
        : _pShared(std::exchange(other._pShared, nullptr)), _own(std::move(other._own)) {}
    MoveChain& operator=(MoveChain other) noexcept {
        std::swap(_pShared, other._pShared);
        std::swap(_own, other._own);
        return *this;
    }
    ~MoveChain() { release(); }

    int size() const { return (_pShared ? _pShared->moves.size() : 0) + _own.size(); }
    PointList getMoves() const;

    /// Calls `visit` with each move in order.
    template <typename Visit>
    void forEach(Visit visit) const {
        if (_pShared) {
            for (KIVO::POS move : _pShared->moves) visit(move);
        }
        for (KIVO::POS move : _own) visit(move);
    }

private:
    /// How many moves a chain holds before it starts a new shared list.
    static constexpr int OWN_MOVES = 14;

    /// Nodes are made and freed on more than one thread.
    struct Shared {
        std::atomic<int> references = 1;
        PointList moves;
    };

    void retain() {
        if (_pShared) _pShared->references.fetch_add(1, std::memory_order_relaxed);
    }
    void release() {
        if (_pShared && _pShared->references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete _pShared;
    }

    Shared* _pShared = nullptr;
    PointList _own;
};
