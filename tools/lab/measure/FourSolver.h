#pragma once

#include <unordered_map>

#include "board_ai/board/kivoBoard.h"

namespace lab {

/// Wins by fours, by brute force: every four is tried and played out to the five. It shares the board with
/// the computer player and nothing of its threat analysis, so it can judge that.
class FourSolver {
public:
    /// The length in plies of the shortest win of the side to move, or 0 when there is none so short.
    int shortestWin(const kivoBoard& board, int maxPlies);

    /// Whether every move of the side to move, counter-fours included, leaves the other side such a win.
    bool everyDefenceLoses(const kivoBoard& board, int maxPlies);

private:
    bool wins(const kivoBoard& board, int plies);
    bool winsWithFour(kivoBoard board, KIVO::POS four, int plies);

    /// For each position tried, the length within which it has no win.
    std::unordered_map<PositionKey, int, PositionKey::Hash> _refuted;
};

}  // namespace lab
