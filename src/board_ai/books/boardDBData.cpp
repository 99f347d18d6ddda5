// The results of a position, in memory.

#include "board_ai/books/boardDBData.h"

#include <utility>

#include "board_ai/AiLevel.h"
#include "board_ai/board/kivoBoard.h"
#include "engine/core/Random.h"

using namespace KIVO;

namespace {

auto findResult(auto& results, POS pos) {
    return std::ranges::find(results, pos, &kivoFinishedPos::pos);
}

}  // namespace

// The copy constructor goes through here too, so a new member has to be added by hand or copies
// lose it. The contents are cloned, rows included, and a change to the copy never reaches the
// original.
boardDBData& boardDBData::operator=(const boardDBData& other) {
    if (this == &other) return *this;
    _frame = other._frame;
    _pContents = other._pContents ? std::make_unique<Contents>(*other._pContents) : nullptr;
    _nWinLoseFlip = other._nWinLoseFlip;
    _nBestFlip = other._nBestFlip;
    _bInitialized = other._bInitialized;
    _bLookedUp = other._bLookedUp;
    _bWinLoseUnread = other._bWinLoseUnread;
    _bBestUnread = other._bBestUnread;
    return *this;
}

// Allocates on the first call, so call it only to store something; readers go through the getters,
// which fall back on shared empty lists.
boardDBData::Contents& boardDBData::contents() {
    if (!_pContents) _pContents = std::make_unique<Contents>();
    return *_pContents;
}

boardDBData::Rows& boardDBData::rows() {
    Contents& lists = contents();
    if (!lists.pRows) lists.pRows = std::make_unique<Rows>();
    return *lists.pRows;
}

void boardDBData::init(const kivoBoard& board, bool lookup) {
    init(board.getKey(), lookup);
}

// The frame has to be set before the look, which builds its keys from it. A record first bound
// without `lookup` does not read the books on a later call either.
void boardDBData::init(const PositionKey& position, bool lookup) {
    if (_bInitialized) return;
    _bInitialized = true;
    _frame = BookFrame(position);
    if (lookup && levelIsExpert()) lookUp(position);
}

void boardDBData::init(const MoveChain& moves, const PositionKey& position, bool lookup) {
    if (_bInitialized) return;
    _bInitialized = true;
    _frame = BookFrame(moves, position);
    if (lookup && levelIsExpert()) lookUp(position);
}

// The stored blobs stay, since the rows are still in the books and later saves compare with them.
// `maxSteps` stays as well.
void boardDBData::clear() {
    if (!_pContents) return;
    _pContents->wins.clear();
    _pContents->losses.clear();
    if (_pContents->pRows) _pContents->pRows->bestMoves.clear();
}

bool boardDBData::isWinPos(POS pos) const {
    return findResult(getWinList(), pos) != getWinList().end();
}

bool boardDBData::isLosePos(POS pos) const {
    return findResult(getLoseList(), pos) != getLoseList().end();
}

// With no wins the result has 0 steps and no valid point. The test for an invalid point lets the
// first win in, as its steps could never be below that 0. All wins leave `candidates`, not just
// the one returned.
kivoFinishedPos boardDBData::getMinWinPosInfo(PointList* candidates) const {
    kivoFinishedPos shortest;
    for (const kivoFinishedPos& win : getWinList()) {
        const bool isShorter = shortest.pos.isInvalid() || win.steps < shortest.steps;
        if (isShorter || (win.steps == shortest.steps && engine::Random::below(2) == 1)) shortest = win;
        if (candidates) candidates->erase(win.pos);
    }
    return shortest;
}

kivoFinishedPos boardDBData::getMaxLosePosInfo() const {
    const Results& losses = getLoseList();
    return losses.empty() ? kivoFinishedPos()
                          : *std::ranges::max_element(losses, {}, &kivoFinishedPos::steps);
}

// `maxSteps` is raised even if the list keeps a shorter count: a win in 11 and then one in 7 at
// the same point leave 7 in the list and 11 in `maxSteps`.
void boardDBData::insertWinPosInfo(const kivoFinishedPos& win) {
    Contents& lists = contents();
    lists.maxSteps = std::max(lists.maxSteps, win.steps);
    const auto known = findResult(lists.wins, win.pos);
    if (known == lists.wins.end()) return lists.wins.push_back(win);
    known->steps = std::min(known->steps, win.steps);
}

// The mirror of the wins: a loss in 6 and then one in 10 at the same point leave 10.
void boardDBData::insertLosePosInfo(const kivoFinishedPos& loss) {
    Contents& lists = contents();
    lists.maxSteps = std::max(lists.maxSteps, loss.steps);
    const auto known = findResult(lists.losses, loss.pos);
    if (known == lists.losses.end()) return lists.losses.push_back(loss);
    known->steps = std::max(known->steps, loss.steps);
}

// Needed because inserting can only raise a loss. A point that is not listed is not added, and
// `maxSteps` does not fall.
void boardDBData::shortenLosePosInfo(const kivoFinishedPos& loss) {
    if (!_pContents) return;
    const auto known = findResult(_pContents->losses, loss.pos);
    if (known != _pContents->losses.end()) known->steps = std::min(known->steps, loss.steps);
}

void boardDBData::removeWinPosInfo(POS pos) {
    if (_pContents) removeFrom(_pContents->wins, pos);
}

// Forced, the save skips the test that would look at the candidates, so an empty list will do. If
// no win is left, it deletes the row.
void boardDBData::removeLosePosInfo(POS pos, bool save) {
    if (_pContents) removeFrom(_pContents->losses, pos);
    if (save) saveWLDB(nullptr, {}, true);
}

// Compares exact points, without their symmetric twins, and leaves the book alone.
void boardDBData::keepOnly(const PointList& points) {
    if (!_pContents) return;
    const auto isOther = [&](const kivoFinishedPos& result) { return !points.contains(result.pos); };
    std::erase_if(_pContents->wins, isOther);
    std::erase_if(_pContents->losses, isOther);
}

// The win goes first, because the second call saves both lists and would otherwise write the win
// back.
void boardDBData::removeWLPos(POS pos) {
    removeWinPosInfo(pos);
    removeLosePosInfo(pos, true);
}

void boardDBData::insertBestPos(POS pos) {
    if (!isWinPos(pos)) rows().bestMoves.insert(pos);
}

void boardDBData::insertBestDB(POS pos) {
    insertBestPos(pos);
    saveBestMoves();
}

// Asks for the rows first, so that a record without any does not allocate them just to erase from
// them.
void boardDBData::removeBestPos(POS pos) {
    if (findRows()) {
        for (POS same : getSamePosSet(pos)) rows().bestMoves.erase(same);
    }
    saveBestMoves();
}

void boardDBData::removeFrom(Results& results, POS pos) const {
    const PointSet same = getSamePosSet(pos);
    std::erase_if(results, [&](const kivoFinishedPos& result) { return same.contains(result.pos); });
}
