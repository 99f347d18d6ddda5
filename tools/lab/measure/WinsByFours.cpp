#include "lab/measure/WinsByFours.h"

#include "lab/core/Positions.h"
#include "lab/measure/FourSolver.h"

namespace lab {
namespace {

constexpr int kShortestWin = 5;
/// The computer player need not choose the shortest win.
constexpr int kLongestKeptWin = 61;

}  // namespace

std::vector<WonPosition> generateWonPositions(int count, int maxPlies) {
    const int lengths = (maxPlies - kShortestWin) / 2 + 1;
    std::vector<int> wanted(maxPlies + 1);
    for (int i = 0; i < count; ++i) ++wanted[kShortestWin + 2 * (i % lengths)];

    std::vector<WonPosition> positions;
    kivoBoard board;
    while (std::ssize(positions) < count) {
        board.putDol(casualMove(board));
        const int plies = isOver(board) ? 0 : FourSolver().shortestWin(board, maxPlies);
        const bool isWanted = wanted[plies] > 0;
        if (isWanted) {
            --wanted[plies];
            positions.push_back({board, plies});
        }
        // One position from a game, so that no two are alike.
        if (isWanted || isOver(board)) board.clear();
    }
    return positions;
}

bool keepsWin(kivoBoard board, KIVO::POS move) {
    return board.putDol(move) && FourSolver().everyDefenceLoses(board, kLongestKeptWin);
}

}  // namespace lab
