#pragma once

#include <array>
#include <functional>
#include <vector>

#include "board_ai/board/kivoBoard.h"

/// The free board's search for a win: an ever deeper walk over the node graph that names, one at a time, the
/// positions which the computer is to examine. It keeps no node between steps, since a search may free any.
class WinSearchWalk {
public:
    static constexpr int MAX_LEVELS = 50;

    enum class Outcome {
        Frontier,  ///< `getFrontier` is to be examined before the next step.
        Decided,   ///< The position is known to be won or lost.
        Exhausted  ///< The walk has reached its last level.
    };
    using PointListener = std::function<void(KIVO::POS)>;

    /// Walks on from where the last step ended, and reports each point that it plays. Breaks a running search
    /// off.
    Outcome step(const kivoBoard& root, const PointListener& onPoint);
    const kivoBoard& getFrontier() const { return _path[_nDepth]; }

private:
    bool descendToFrontier(const PointListener& onPoint);
    KIVO::POS chooseMove(int level);

    /// The moves tried at each level; the last is the one being followed.
    std::array<PointList, MAX_LEVELS> _tried;
    std::vector<kivoBoard> _path;
    int _nDepth = 0;
};
