#pragma once

namespace GAMERESULT {

/// How a game ended for a player.
enum TRESULT : int {
    TRESULT_NONE = -1,  ///< It has not ended.
    TRESULT_CANCEL,     ///< It ended before any stone was played.
    TRESULT_DRAW,
    TRESULT_WIN,
    TRESULT_LOSE,
};

}  // namespace GAMERESULT
