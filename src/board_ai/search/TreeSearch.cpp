// Iterative deepening, and the choice of the result.

#include "board_ai/search/TreeSearch.h"

#include <utility>

#include "board_ai/PlayState.h"
#include "board_ai/candidates/CandidatePicker.h"
#include "engine/core/Random.h"

using namespace KIVO;

namespace {

constexpr int FIRST_DEPTH = 2;
constexpr int MAX_PASSES = 3;
/// After this many seconds the search stops where more depth is not worth the wait.
constexpr double PATIENCE = 1.2;
/// The free board goes no deeper than this once its patience has run out.
constexpr int FREE_BOARD_DEPTH = 5;

// Falls back to a random candidate as a line of one move; the line is empty only if there are no
// candidates either.
PointList bestLineOrAny(const kivoNode& node) {
    const PointList& moves = node.getRawCandidates();
    if (!node.getBestLine().empty() || moves.empty()) return node.getBestLine();
    return {moves[engine::Random::below(moves.size())]};
}

}  // namespace

TreeSearch::TreeSearch(SearchSession& session, const kivoNode& root, double startTime,
                       std::function<void()> onProgress)
    : _session(session),
      _table(*kivoNodeHashMgr::getInstance()),
      _fStartTime(startTime),
      _fnProgress(std::move(onProgress)),
      _path(root.getMoves()) {}

SSearchResult TreeSearch::searchTree(kivoNode& root, int maxDepth, double seconds, bool bookChoice) {
    // Only the first stage of this object passes true, whether it comes from here or from
    // `searchChild`, so the main search does not count as new after a pre-pass.
    _table.makeRoom(&root, std::exchange(_bNewSearch, false));
    _session.timer().startTimer(seconds);
    SSearchResult result = search(root, nullptr, maxDepth, bookChoice);
    _session.endStage();
    return result;
}

// Returns nothing because a proven result reaches the root through the path and the parent node. A
// missing child is skipped, but the stage is still ended.
void TreeSearch::searchChild(kivoNode& root, POS move, int maxDepth, double seconds) {
    _table.makeRoom(&root, std::exchange(_bNewSearch, false));
    _session.timer().startTimer(seconds);
    if (kivoNode* child = _table.getNode(&root, move)) {
        // The move must be on the path during the search: `minimax` reads the last entry, and
        // proofs are passed up along it.
        _path.push_back(move);
        search(*child, &root, maxDepth, false);
        _path.pop_back();
    }
    _session.endStage();
}

SSearchResult TreeSearch::search(kivoNode& node, kivoNode* parent, int maxDepth, bool bookChoice) {
    SSearchResult result;
    int firstDepth = std::min(maxDepth, FIRST_DEPTH);
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        deepen(result, node, parent, firstDepth, maxDepth);
        if (bookChoice && chooseFromBook(result, node)) break;
        // `needsAnotherPass` has to be asked first, even after a break, since it may put a win
        // from the book into the result.
        if (!needsAnotherPass(result, node) || SearchSession::isBroken()) break;
        // A further pass resumes at the depth the last one reached, for example 5, instead of
        // starting again from 2.
        firstDepth = ThinkState::_nSearchDepth;
    }
    return result;
}

void TreeSearch::deepen(SSearchResult& result, kivoNode& node, kivoNode* parent, int firstDepth,
                        int maxDepth) {
    result = {};
    for (int depth = firstDepth; depth <= maxDepth; ++depth) {
        ThinkState::_nSearchDepth = depth;
        minimaxFront(node, parent, depth, -kivoNode::WIN_SCORE, kivoNode::WIN_SCORE);

        // A broken iteration returns meaningless scores, so unless the node is proven, the result
        // of the last complete depth stays. A break at depth 6 reports depth 5 and keeps its line;
        // a break in the first iteration falls back on the node's best line or a random candidate.
        if (SearchSession::isBroken() && node.getFinishSteps() == 0) {
            ThinkState::_nSearchDepth = std::max(depth - 1, 0);
            if (result.line.empty()) result.line = bestLineOrAny(node);
            _end = SearchEnd::Clock;
            return;
        }
        result = {node.getFinishSteps(), bestLineOrAny(node)};
        _end = result.finishSteps > 0 ? SearchEnd::Proven : SearchEnd::LevelRule;
        // Steps above 0 mean a proven win or a proven loss, and more depth is pointless for
        // either.
        if (result.finishSteps > 0 || isDeepEnough(node, depth)) return;
        _fnProgress();
    }
}

bool TreeSearch::isDeepEnough(const kivoNode& node, int depth) const {
    // The patience is measured from the start of the request, so candidate generation and the
    // pre-pass use it up as well.
    if (ThinkState::_nTimeOutIdx != 0 || engine::Clock::now() - _fStartTime <= PATIENCE) return false;
    switch (PlayState::current()._nGameType) {
        case TGAME_FREE_BOARD: return depth >= FREE_BOARD_DEPTH;
        case TGAME_QUIZ: return false;
        default:
            // With a single candidate there is nothing left to choose between.
            return depth > 0 &&
                   (node.getSortedCandidates().size() == 1 || node.getRawCandidates().size() == 1);
    }
}

// Also lets a win that only the book knows become the result.
bool TreeSearch::needsAnotherPass(SSearchResult& result, const kivoNode& node) {
    if (isWinSteps(result.finishSteps)) return false;
    // The chosen move may have been struck out as lost while the search ran, or there may be no
    // move at all.
    if (!node.getRawCandidates().contains(result.move())) return true;
    if (!node.getBook().getWinList().empty()) {
        const kivoFinishedPos win = node.getBook().getMinWinPosInfo();
        result = {win.steps, {win.pos}};
        return false;
    }
    // A loss is worth another pass only while there are other candidates that might avoid it.
    return isLoseSteps(result.finishSteps) && node.getRawCandidates().size() > 1;
}

// Against a person the computer varies its play among all the good moves that it knows.
bool TreeSearch::chooseFromBook(SSearchResult& result, const kivoNode& node) {
    if (PlayState::current()._nGameType != TGAME_AI) return false;
    const boardDBData& book = node.getBook();

    // The two lists run in parallel: the steps at an index belong to the move at that index.
    PointList moves;
    std::vector<int> steps;
    const auto add = [&](const kivoFinishedPos& choice) {
        // Leaving out duplicates keeps one choice from being drawn more often than the others.
        if (moves.contains(choice.pos) || CandidatePicker::checkFlipDupCandidate(moves, choice.pos, book)) {
            return;
        }
        moves.push_back(choice.pos);
        steps.push_back(choice.steps);
    };
    // Wins go in first, so a move that is also in the best-move set keeps its number of steps
    // instead of getting 0.
    for (const kivoFinishedPos& win : book.getWinList()) add(win);
    for (POS best : book.getBestPosSet()) add({0, best});
    if (moves.empty()) return false;

    const int chosen = engine::Random::below(moves.size());
    // This replaces what the search found, and `search` then makes no further pass.
    result = {steps[chosen], {moves[chosen]}};
    return true;
}
