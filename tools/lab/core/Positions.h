#pragma once

#include <vector>

#include "board_ai/board/kivoBoard.h"

namespace lab {

/// A game without a winner ends with this many stones.
inline constexpr int kDrawStones = 150;

bool isOver(const kivoBoard& board);

/// Fixed positions from the middle of games between the top levels, none of them decided.
std::vector<kivoBoard> middleGames();

/// A careless but plausible move, by chance: it blocks fives and open fours, and otherwise favours shapes.
KIVO::POS casualMove(const kivoBoard& board);

}  // namespace lab
