// Alpha-beta, and passing proven results up the path.

#include <utility>

#include "board_ai/AiLevel.h"
#include "board_ai/search/TreeSearch.h"
#include "engine/core/Random.h"

using namespace KIVO;

namespace {

constexpr int WIN_SCORE = kivoNode::WIN_SCORE;
constexpr int MIN_WIDTH = 4;
/// From this step of the tester's time control on, every candidate is searched.
constexpr int FULL_WIDTH_TIME_OUT_IDX = 4;

/// The number of moves tried at a node: two fewer with each ply, and fewer in a deeper iteration.
int widthAt(int depth) {
    if (ThinkState::_nTimeOutIdx >= FULL_WIDTH_TIME_OUT_IDX) return POINT_COUNT;
    return std::max(16 + 2 * depth - 3 * ThinkState::_nSearchDepth, MIN_WIDTH);
}

}  // namespace

int TreeSearch::minimaxFront(kivoNode& node, kivoNode* parent, int depth, int alpha, int beta) {
    const int score = minimax(node, parent, depth, alpha, beta);
    if (node.getFinishSteps() == 0 || SearchSession::isBroken()) return score;
    if (levelIsExpert()) addDatabase(node);
    if (!parent) _fnProgress();
    return score;
}

int TreeSearch::minimax(kivoNode& node, kivoNode* parent, int depth, int alpha, int beta) {
    ++_nVisited;
    if (SearchSession::isBroken()) return 0;
    ensureCandidates(node);

    const PointList& moves = node.getRawCandidates();
    // A forced move costs no depth.
    if (moves.size() == 1) ++depth;
    if (node.isfinished() || depth < 1 || moves.empty()) {
        if (node.getBestLine().empty() && !moves.empty()) node.setBestLine(moves.front());
        return node.getEvaluate();
    }
    const kivoNode::BoardLease lease(node, parent, _path.back());
    return searchMoves(node, depth, alpha, beta);
}

void TreeSearch::ensureCandidates(kivoNode& node) {
    if (!node.getRawCandidates().empty() || !node.hasAllCandidates()) return;
    if (!node.isfinished()) {
        node.resetCandidates();
        node.getCandidate();
    }
    if (!node.getRawCandidates().empty() || !isLoseSteps(node.getFinishSteps())) return;
    for (POS pos : node.getSortedCandidates()) node.addOData({node.getFinishSteps(), pos});
    if (!node.getBook().getLoseList().empty()) node.settleAsLost(node.getBook().getMaxLosePosInfo());
}

int TreeSearch::searchMoves(kivoNode& node, int depth, int alpha, int beta) {
    PointList untried = node.getRawCandidates();
    Choice best;
    // That the moves within the width all lose proves nothing, so the rest are tried before giving up.
    while (!untried.empty() && best.score == -WIN_SCORE) {
        for (POS move : takeMoves(untried, depth)) {
            if (!tryMove(node, move, depth, std::max(alpha, best.score), beta, best)) return 0;
            if (best.score >= beta) break;
        }
    }
    if (best.move.isInvalid()) return node.getEvaluate();

    // A move that an earlier search proved to lose may hold out longer than any of these.
    const bool isSettled = isLoseSteps(node.getFinishSteps()) && node.getFinishSteps() > best.finishSteps;
    if (!isSettled) {
        node.setBestLine(best.move, best.rest);
        node.setFinishSteps(best.finishSteps);
    }
    return best.score;
}

// The lower levels take the most promising moves; the higher draw lots, so each iteration sees others.
PointList TreeSearch::takeMoves(PointList& untried, int depth) {
    const int width = widthAt(depth);
    if (untried.size() <= width) return std::exchange(untried, {});
    const bool drawsLots = levelIsExpert();
    PointList moves;
    while (moves.size() < width) {
        moves.push_back(untried.take(drawsLots ? engine::Random::below(untried.size()) : 0));
    }
    return moves;
}

// False when the search is broken off.
bool TreeSearch::tryMove(kivoNode& node, POS move, int depth, int alpha, int beta, Choice& best) {
    if (_table.isFull()) {
        _bBudgetBound = true;
        _session.timer().timeOut();
    }
    if (SearchSession::isBroken()) return false;
    kivoNode* child = _table.getNode(&node, move);
    if (!child) return true;

    _path.push_back(move);
    const int score = -minimaxFront(*child, &node, depth - 1, -beta, -alpha);
    _path.pop_back();
    if (SearchSession::isBroken()) {
        child->setFinishSteps(0);
        return false;
    }

    const int steps = child->getFinishSteps() > 0 ? child->getFinishSteps() + 1 : 0;
    const bool holdsOutLonger = isLoseSteps(steps) && best.score == -WIN_SCORE && steps > best.finishSteps;
    if (score > best.score || holdsOutLonger) best = {move, child->getBestLine(), score, steps};
    return true;
}

// The path reaches back to the first move of the game, so a proof can settle positions before the root too.
void TreeSearch::addDatabase(kivoNode& node) {
    node.addOData({node.getFinishSteps(), node.getBestLine().front()});

    const kivoNode* proven = &node;
    for (int index = _path.size() - 1; index >= 0 && !_path[index].isInvalid(); --index) {
        const POS move = _path[index];
        kivoNode* parent = _table.getParentNode(proven, move);
        if (!parent) return;
        const bool settlesParent = isWinSteps(proven->getFinishSteps())
                                       ? checkParentLose(*parent, move, *proven)
                                       : checkParentWin(*parent, move, *proven);
        if (!settlesParent) return;
        proven = parent;
    }
}

// These two answer whether the parent's own result has changed.
bool TreeSearch::checkParentWin(kivoNode& parent, POS move, const kivoNode& lost) {
    const int steps = lost.getFinishSteps() + 1;
    parent.addOData({steps, move});
    if (isWinSteps(parent.getFinishSteps()) && parent.getFinishSteps() <= steps) return false;
    parent.setFinishSteps(steps);
    parent.setBestLine(move, lost.getBestLine());
    return true;
}

bool TreeSearch::checkParentLose(kivoNode& parent, POS move, const kivoNode& won) {
    const kivoFinishedPos loss{won.getFinishSteps() + 1, move};
    parent.addOData(loss);
    parent.getBook().shortenLosePosInfo(loss);
    if (isWinSteps(parent.getFinishSteps())) return false;

    parent.removeCandiFromLosePos(move);
    if (!parent.getRawCandidates().empty() || !parent.isCandiAllLose()) return false;
    const int stepsBefore = parent.getFinishSteps();
    parent.settleAsLost(parent.getBook().getMaxLosePosInfo());
    return parent.getFinishSteps() != stepsBefore;
}
