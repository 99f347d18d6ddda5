#pragma once

#include <initializer_list>

#include "board_ai/board/kivoBoard.h"

/// Hypothetical stones that leave the board at the end of the scope. Scopes nest.
class TestStones {
public:
    explicit TestStones(kivoBoard& board) : _board(board), _nOuterStones(board.getTestDolCnt()) {}

    /// Puts a stone on each point, whether or not the rules allow it there.
    TestStones(kivoBoard& board, KIVO::TDOLTYPE colour, std::initializer_list<KIVO::POS> points)
        : TestStones(board) {
        for (KIVO::POS pos : points) _board.testPutDol(pos, colour);
    }

    ~TestStones() { _board.testPutDolClear(_nOuterStones); }
    TestStones(const TestStones&) = delete;
    TestStones& operator=(const TestStones&) = delete;

    /// Puts a stone on each point in turn; false at the first where the colour may not play, or that finds
    /// the board's room for test stones full.
    bool tryPut(KIVO::TDOLTYPE colour, std::initializer_list<KIVO::POS> points) {
        for (KIVO::POS pos : points) {
            if (!_board.isTestPutDol(pos, colour) || !_board.testPutDol(pos, colour)) return false;
        }
        return true;
    }

private:
    kivoBoard& _board;
    int _nOuterStones;
};
