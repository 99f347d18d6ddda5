#pragma once

#include <vector>

#include "board_ai/board/kivoBoard.h"

namespace lab {

struct WonPosition {
    kivoBoard board;
    int plies = 0;  ///< The length of the shortest win by fours of the side to move.
};

/// Collects won positions from casual games, equally many of each length from 5 to `maxPlies`.
std::vector<WonPosition> generateWonPositions(int count, int maxPlies);

/// Whether the solver confirms that the side to move still wins by fours after this move, against any
/// defence.
bool keepsWin(kivoBoard board, KIVO::POS move);

}  // namespace lab
