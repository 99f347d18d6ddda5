#pragma once

#include "board_ai/board/kivoBoard.h"

namespace lab {

/// Plays casual games until the side to move has a shortest win by fours of that length.
kivoBoard generateWonPosition(int plies);

/// Whether the solver confirms that the side to move still wins by fours after this move, against any
/// defence.
bool keepsWin(kivoBoard board, KIVO::POS move);

}  // namespace lab
