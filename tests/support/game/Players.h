#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board_ai/board/kivoBoard.h"

/// Chooses a move for the side to move.
using Player = std::function<KIVO::POS(const kivoBoard&)>;

/// Ways to play against the weakest level.
namespace players {

/// Plays as the strongest level would after a shallow search. Ends any other search.
KIVO::POS strong(const kivoBoard& board);
/// Scatters stones along the edge.
KIVO::POS careless(const kivoBoard& board);
/// Takes the point that the opponent wants most, and never makes five.
KIVO::POS stubborn(const kivoBoard& board);

}  // namespace players

/// The points of a text such as "H8 I9".
std::vector<KIVO::POS> points(std::string_view names);
/// The same as a game record string.
std::string recordOf(std::string_view names);
/// The position after those moves.
kivoBoard boardOf(std::string_view names);
