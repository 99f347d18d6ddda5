#include "game/board/WinSearchWalk.h"

#include "board_ai/search/kivoNodeHashMgr.h"

using namespace KIVO;

namespace {

/// Finding comes first, because asking for a node to be made also frees its siblings.
kivoNode& nodeOf(const kivoBoard& board) {
    kivoNodeHashMgr& table = *kivoNodeHashMgr::getInstance();
    kivoNode* node = table.getNode(board, true);
    return node ? *node : *table.getNode(board, false);
}

bool isWon(kivoNode& node) {
    return !node.getBook().getWinList().empty();
}

bool isDecided(kivoNode& node) {
    return isWon(node) || node.isCandiAllLose();
}

}  // namespace

WinSearchWalk::Outcome WinSearchWalk::step(const kivoBoard& root, const PointListener& onPoint) {
    const NodeTableLock lock;
    SearchSession::breakOff();
    _path.assign(1, root);
    _path.front().setListener({});

    while (!isDecided(nodeOf(root))) {
        // The walk looks one list beyond its depth.
        if (_nDepth + 1 >= MAX_LEVELS) return Outcome::Exhausted;
        if (descendToFrontier(onPoint)) return Outcome::Frontier;
        ++_nDepth;
    }
    return Outcome::Decided;
}

// False when every move within the depth has been tried.
bool WinSearchWalk::descendToFrontier(const PointListener& onPoint) {
    for (int level = 0; level <= _nDepth;) {
        const POS move = chooseMove(level);
        if (move.isInvalid()) {
            std::fill(_tried.begin() + level, _tried.end(), PointList());
            if (level == 0) return false;
            _path.pop_back();
            --level;
            continue;
        }
        kivoBoard next = _path[level];
        if (!next.putDol(move)) continue;
        kivoNodeHashMgr::getInstance()->getNode(next, false)->getCandidate();
        onPoint(move);
        _path.push_back(std::move(next));
        ++level;
    }
    return true;
}

// No point when the level is done.
POS WinSearchWalk::chooseMove(int level) {
    kivoNode& node = nodeOf(_path[level]);
    if (isWon(node) || _path[level].getWinner() != DOL_INVALID) return NO_POS;
    PointList& tried = _tried[level];
    if (!_tried[level + 1].empty()) return tried.back();

    // The attacker tries the best moves first; the defender's worst are the quickest to refute.
    node.getCandidate();
    const PointList& candidates = node.getRawCandidates();
    for (int i = 0; i < candidates.size(); ++i) {
        const POS move = candidates[level % 2 == 0 ? i : candidates.size() - 1 - i];
        if (tried.contains(move)) continue;
        tried.push_back(move);
        return move;
    }
    return NO_POS;
}
