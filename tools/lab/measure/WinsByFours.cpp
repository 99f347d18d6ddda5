#include "lab/measure/WinsByFours.h"

#include "lab/core/Positions.h"
#include "lab/measure/FourSolver.h"

namespace lab {
namespace {

/// The computer player need not choose the shortest win.
constexpr int kLongestKeptWin = 61;

}  // namespace

kivoBoard generateWonPosition(int plies) {
    kivoBoard board;
    while (true) {
        if (isOver(board)) board.clear();
        board.putDol(casualMove(board));
        if (!isOver(board) && FourSolver().shortestWin(board, plies) == plies) return board;
    }
}

bool keepsWin(kivoBoard board, KIVO::POS move) {
    return board.putDol(move) && FourSolver().everyDefenceLoses(board, kLongestKeptWin);
}

}  // namespace lab
