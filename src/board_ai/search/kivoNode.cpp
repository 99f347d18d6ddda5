/*
 * Makes and keeps what the search knows about one position. A node is built from a board, or from
 * its parent and a move; getCandidate then reads the book, generates the moves and lets the book's
 * wins and losses narrow them, which can settle the result without a search. The moves identify
 * the position, while the board can be dropped and replayed from them. On destruction the record
 * may go back to the book.
 */
#include "board_ai/search/kivoNode.h"

#include "board_ai/AiLevel.h"
#include "board_ai/candidates/CandidateGenerator.h"
#include "board_ai/search/SearchSession.h"
#include "board_ai/search/kivoNodeHashMgr.h"
#include "engine/core/Random.h"

using namespace KIVO;

// A node that has a board already is not a borrower, so an inner lease does not free the board of
// an outer one. If the parent has none to copy, getBoard replays the moves on demand.
kivoNode::BoardLease::BoardLease(kivoNode& node, const kivoNode* parent, POS move)
    : _pBorrower(node._pBoard ? nullptr : &node) {
    if (!_pBorrower || !parent || !parent->_pBoard) return;
    node._pBoard = std::make_unique<kivoBoard>(*parent->_pBoard);
    node._pBoard->putDol(move);
}

kivoNode::BoardLease::~BoardLease() {
    if (_pBorrower) _pBorrower->memoryClear();
}

kivoNode::kivoNode(const kivoBoard& board) {
    follow(board);
}

kivoNode::kivoNode(kivoNode& parent, POS pos) : _pBoard(std::make_unique<kivoBoard>(parent.getBoard())) {
    _pBoard->putDol(pos);
    // A board lent for a search came by the path, which need not be the parent's own order of moves.
    calcPrepareData(parent.isInOwnOrder(*_pBoard) ? MoveChain(parent._moves, pos)
                                                  : MoveChain(_pBoard->getMoveList()));
    SearchSession::reportExamined(pos);
}

void mmBaseNode::destroy(mmBaseNode* node) {
    delete static_cast<kivoNode*>(node);
}

kivoNode::~kivoNode() {
    if (_bDismissed) return;
    if (keepsBooks()) saveBook();
    if (kivoNodeHashMgr* table = kivoNodeHashMgr::peekInstance(); table && _bInTable) {
        table->removeNodeFromHash(this);
    }
}

bool kivoNode::keepsBooks() {
    return levelIsExpert() && PlayState::current().MainTabIdx != PlayState::QUIZ_TAB_IDX;
}

// A node left over from a lower level has not read its row, and must not overwrite it.
void kivoNode::saveBook() {
    if (_book.wasLookedUp() && !_candidates.sorted.empty())
        _book.saveWLDB(_bShowsFour, _candidates.sorted, false);
}

void kivoNode::follow(const kivoBoard& board) {
    if (&board == _pBoard.get()) return;
    _pBoard = std::make_unique<kivoBoard>(board);
    _pBoard->setListener({});
    calcPrepareData(MoveChain(_pBoard->getMoveList()));
}

void kivoNode::calcPrepareData(MoveChain moves) {
    _moves = std::move(moves);
    const LineTotals& totals = _pBoard->getHuristicValues().totals;
    // The side to move: 0 after an even number of moves, 1 after an odd one. With totals of 120
    // for it and 90 for the other, the line value is 30.
    const int side = getDolCnt() % 2;
    _nLineValue = totals[side].getValue() - totals[1 - side].getValue();
    _bShowsFour = std::ranges::any_of(totals, &evaluate::hasMore4);
}

bool kivoNode::isInOwnOrder(const kivoBoard& board) const {
    int index = 0;
    // A board with fewer moves fails here, which also keeps getMove within its moves.
    bool same = board.getDolCnt() >= getDolCnt();
    _moves.forEach([&](POS move) { same = same && board.getMove(index++) == move; });
    return same;
}

const kivoBoard& kivoNode::getBoard() {
    if (!_pBoard) {
        _pBoard = std::make_unique<kivoBoard>();
        _moves.forEach([this](POS move) { _pBoard->putDol(move); });
    }
    return *_pBoard;
}

bool kivoNode::getCandidate() {
    if (!hasAllCandidates()) {
        readDatabase();
        if (!generateCandidates()) return false;
        // In a forced loss every candidate is recorded as losing, so that dropBookLosses can empty
        // the list and settle the node on one of them.
        if (isLoseSteps(getForcedSteps())) {
            for (POS pos : _candidates.raw) addOData({getForcedSteps(), pos});
        }
        removeDBDupData();
        adjustCandidateForWinLose();
    }
    if (getForcedSteps() > 0) _nFinishSteps = getForcedSteps();
    return _candidates.isUrgent;
}

bool kivoNode::generateCandidates() {
    const BoardLease lease(*this);
    CandidateGenerator generator(getBoard(), _book, _candidates);
    // After a break the stage stays unfinished and the work is kept, which lets the next call
    // resume.
    if (!(levelIsExpert() ? generator.getCandidateReal() : generator.getCandidateRealSimple())) return false;
    if (_candidates.raw.empty()) generator.getCandidateNormal(1);
    generator.sortCandidate();
    // The full list stays in sorted while raw is cut down later; isCandiAllLose and saveBook need
    // the full one.
    _candidates.sorted = _candidates.raw;
    _candidates.stage = CandidateStage::Finished;
    _candidates.dropWork();
    return true;
}

void kivoNode::resetCandidates() {
    _candidates = {};
    _nFinishSteps = 0;
}

void kivoNode::adjustCandidateForWinLose() {
    if (!_book.getWinList().empty()) keepBookWins();
    dropBookLosses();
}

// The book's moves are all among the candidates by now, so they need not be tested again. The free board
// goes straight for the shortest win; a game keeps every win, in the book's order, for the search to choose.
void kivoNode::keepBookWins() {
    const kivoFinishedPos shortest = _book.getMinWinPosInfo();
    if (_nFinishSteps == 0) _nFinishSteps = shortest.steps;
    if (PlayState::current()._nGameType == TGAME_FREE_BOARD) {
        _candidates.raw = {shortest.pos};
        setBestLine(shortest.pos);
        return;
    }
    _candidates.raw.clear();
    for (const kivoFinishedPos& win : _book.getWinList()) {
        if (!_candidates.raw.contains(win.pos)) _candidates.raw.push_back(win.pos);
    }
}

// If nothing is left, the node settles for the loss that holds out longest: of 4, 8 and 8 steps,
// one of the two eights, picked at random.
void kivoNode::dropBookLosses() {
    kivoFinishedPos longest;
    for (const kivoFinishedPos& loss : _book.getLoseList()) {
        if (_candidates.raw.empty()) break;
        removeCandiFromLosePos(loss.pos);
        if (loss.steps > longest.steps || (loss.steps == longest.steps && engine::Random::below(2) == 1)) {
            longest = loss;
        }
    }
    if (_candidates.raw.empty() && isCandiAllLose()) settleAsLost(longest);
}

void kivoNode::removeCandiFromLosePos(POS pos) {
    _candidates.raw.erase(pos);
    if (getBestLine().front() == pos) _candidates.bestLine.clear();
}

bool kivoNode::isCandiAllLose() const {
    const PointList& moves = _candidates.sorted;
    // all_of is true for an empty list, so a node without candidates has to be ruled out first.
    return !moves.empty() &&
           std::all_of(moves.begin(), moves.end(), [&](POS pos) { return _book.isLosePos(pos); });
}

int kivoNode::getEvaluate() const {
    if (_nFinishSteps > 0) return isWinSteps(_nFinishSteps) ? WIN_SCORE : -WIN_SCORE;
    if (getDolCnt() <= 1) return 0;
    return _nLineValue;
}

void kivoNode::setBestLine(POS move, const PointList& rest) {
    // Overwritten before the append, so rest must not be this node's own best line.
    _candidates.bestLine = {move};
    _candidates.bestLine.append(rest);
}

void kivoNode::settleAsLost(const kivoFinishedPos& loss) {
    _candidates.raw = {loss.pos};
    setBestLine(loss.pos);
    _nFinishSteps = loss.steps;
}

void kivoNode::addOData(const kivoFinishedPos& result) {
    if (result.pos.isInvalid() || result.steps <= 0) return;
    // getBook reads the books first, so that the new result joins what they hold.
    isWinSteps(result.steps) ? getBook().insertWinPosInfo(result) : getBook().insertLosePosInfo(result);
}
