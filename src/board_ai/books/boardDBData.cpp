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

void boardDBData::init(const kivoBoard& board, bool lookup) {
    init(board.getKey(), lookup);
}

void boardDBData::init(const PositionKey& position, bool lookup) {
    if (std::exchange(_bInitialized, true)) return;
    _frame = BookFrame(position);
    if (lookup && levelIsExpert()) lookUp();
}

void boardDBData::clear() {
    _wins.clear();
    _losses.clear();
    _bestMoves.clear();
}

bool boardDBData::isWinPos(POS pos) const {
    return findResult(_wins, pos) != _wins.end();
}

bool boardDBData::isLosePos(POS pos) const {
    return findResult(_losses, pos) != _losses.end();
}

kivoFinishedPos boardDBData::getMinWinPosInfo(PointList* candidates) const {
    kivoFinishedPos shortest;
    for (const kivoFinishedPos& win : _wins) {
        const bool isShorter = shortest.pos.isInvalid() || win.steps < shortest.steps;
        if (isShorter || (win.steps == shortest.steps && engine::Random::below(2) == 1)) shortest = win;
        if (candidates) candidates->erase(win.pos);
    }
    return shortest;
}

kivoFinishedPos boardDBData::getMaxLosePosInfo() const {
    return _losses.empty() ? kivoFinishedPos()
                           : *std::ranges::max_element(_losses, {}, &kivoFinishedPos::steps);
}

void boardDBData::insertWinPosInfo(const kivoFinishedPos& win) {
    _nMaxSteps = std::max(_nMaxSteps, win.steps);
    const auto known = findResult(_wins, win.pos);
    if (known == _wins.end()) return _wins.push_back(win);
    known->steps = std::min(known->steps, win.steps);
}

void boardDBData::insertLosePosInfo(const kivoFinishedPos& loss) {
    _nMaxSteps = std::max(_nMaxSteps, loss.steps);
    const auto known = findResult(_losses, loss.pos);
    if (known == _losses.end()) return _losses.push_back(loss);
    known->steps = std::max(known->steps, loss.steps);
}

void boardDBData::shortenLosePosInfo(const kivoFinishedPos& loss) {
    const auto known = findResult(_losses, loss.pos);
    if (known != _losses.end()) known->steps = std::min(known->steps, loss.steps);
}

void boardDBData::removeWinPosInfo(POS pos) {
    removeFrom(_wins, pos);
}

void boardDBData::removeLosePosInfo(POS pos, bool save) {
    removeFrom(_losses, pos);
    if (save) saveWLDB(nullptr, {}, true);
}

void boardDBData::keepOnly(const PointList& points) {
    const auto isOther = [&](const kivoFinishedPos& result) { return !points.contains(result.pos); };
    std::erase_if(_wins, isOther);
    std::erase_if(_losses, isOther);
}

void boardDBData::removeWLPos(POS pos) {
    removeWinPosInfo(pos);
    removeLosePosInfo(pos, true);
}

void boardDBData::insertBestPos(POS pos) {
    if (!isWinPos(pos)) _bestMoves.insert(pos);
}

void boardDBData::insertBestDB(POS pos) {
    insertBestPos(pos);
    saveBestMoves();
}

void boardDBData::removeBestPos(POS pos) {
    for (POS same : getSamePosSet(pos)) _bestMoves.erase(same);
    saveBestMoves();
}

void boardDBData::removeFrom(Results& results, POS pos) const {
    const PointSet same = getSamePosSet(pos);
    std::erase_if(results, [&](const kivoFinishedPos& result) { return same.contains(result.pos); });
}
