// The results of a position, as rows of the books.
//
// A win/lose blob is an optional group of wins and then the group of losses. A group is a count, with
// WIN_GROUP set for wins, and that many pairs of a point byte and a step count. A best-move blob is point
// bytes alone.

#include <optional>

#include "board_ai/books/boardDBData.h"
#include "board_ai/books/kivoBestDB.h"
#include "board_ai/books/kivoNewDB.h"
#include "board_ai/keys/flipMgr.h"

using namespace KIVO;

namespace {

constexpr std::uint8_t WIN_GROUP = 0x80;
constexpr std::uint8_t LOSE_GROUP = 0;
constexpr int MAX_STORED_STEPS = 0xff;

/// A win this short is found again at once, unless there are many moves to try.
constexpr int SHORT_WIN_STEPS = 9;
constexpr int MANY_CANDIDATES = 12;

struct StoredResult {
    bool isWin;
    std::uint8_t rpos;
    int steps;
};

std::optional<std::vector<StoredResult>> parseWinLose(std::span<const std::uint8_t> blob) {
    std::vector<StoredResult> results;
    for (bool isWin = true; isWin && !blob.empty();) {
        isWin = blob[0] & WIN_GROUP;
        const std::size_t groupSize = 1 + 2 * (blob[0] & ~WIN_GROUP);
        if (blob.size() < groupSize) return std::nullopt;
        for (std::size_t i = 1; i < groupSize; i += 2) results.push_back({isWin, blob[i], blob[i + 1]});
        blob = blob.subspan(groupSize);
    }
    return results;
}

}  // namespace

void boardDBData::lookUp() {
    kivoNewDB& winLoseBook = *kivoNewDB::getInstance();
    kivoBestDB& bestBook = *kivoBestDB::getInstance();
    _bLookedUp = true;

    std::optional<int> registeredFlip;
    for (int flip = 0; flip < flipMgr::FLIP_COUNT; ++flip) {
        const boardHashData key = _frame.getKey(flip);
        if (_winLoseRow.blob.empty()) {
            _winLoseRow = {winLoseBook.getData(key), flip};
            if (winLoseBook.hasKey(key)) registeredFlip = flip;
        }
        if (_bestRow.blob.empty()) _bestRow = {bestBook.getData(key), flip};
    }

    if (_winLoseRow.blob.empty()) {
        _winLoseRow.flip = registeredFlip.value_or(0);
        if (!registeredFlip) winLoseBook.insertKeySet(_frame.getKey(0));
    }
    if (_bestRow.blob.empty()) _bestRow.flip = 0;
    setWinLoseFromBin(_winLoseRow.blob);
    setBestPosFromBin(_bestRow.blob);
}

bool boardDBData::setWinLoseFromBin(std::span<const std::uint8_t> blob) {
    const auto results = parseWinLose(blob);
    if (!results) return false;
    for (const StoredResult& result : *results) {
        for (POS pos : _frame.getSetPosFromRPosVal(result.rpos, _winLoseRow.flip)) {
            if (result.isWin && !isLosePos(pos)) insertWinPosInfo({result.steps, pos});
            if (!result.isWin && !isWinPos(pos)) insertLosePosInfo({result.steps, pos});
        }
    }
    return true;
}

void boardDBData::setBestPosFromBin(std::span<const std::uint8_t> blob) {
    for (std::uint8_t rpos : blob) _bestMoves |= _frame.getSetPosFromRPosVal(rpos, _bestRow.flip);
}

void boardDBData::saveWLDB(const LineTotals* totals, const PointList& candidates, bool force) {
    const bool hasFour = totals && std::ranges::any_of(*totals, &evaluate::hasMore4);
    if (hasFour || _wins.empty()) return eraseWinLoseRow();
    if (!force && !isWorthARow(candidates)) return;

    BookBlob blob;
    appendGroup(blob, _wins, WIN_GROUP);
    if (blob[0] == WIN_GROUP) return eraseWinLoseRow();
    appendGroup(blob, _losses, LOSE_GROUP);
    if (blob != _winLoseRow.blob && kivoNewDB::getInstance()->insert(_frame.getKey(_winLoseRow.flip), blob)) {
        _winLoseRow.blob = std::move(blob);
    }
}

void boardDBData::appendGroup(BookBlob& blob, const Results& results, std::uint8_t flag) const {
    // A pair, and after it the count of a group that may follow.
    constexpr std::size_t ROOM_FOR_PAIR = 3;
    const std::size_t countIndex = blob.size();
    blob.push_back(flag);

    std::array<bool, 256> isListed{};
    for (const kivoFinishedPos& result : results) {
        const std::optional<std::uint8_t> rpos = _frame.getRPosVal(result.pos, _winLoseRow.flip);
        if (!rpos || isListed[*rpos] || result.steps > MAX_STORED_STEPS) continue;
        if (blob.size() + ROOM_FOR_PAIR > PositionBook::MAX_BLOB_SIZE) break;
        isListed[*rpos] = true;
        blob.push_back(*rpos);
        blob.push_back(static_cast<std::uint8_t>(result.steps));
        ++blob[countIndex];
    }
}

bool boardDBData::isWorthARow(const PointList& candidates) const {
    const auto isNewEvidence = [&](const kivoFinishedPos& win) {
        return !candidates.contains(win.pos) ||
               (win.steps <= SHORT_WIN_STEPS && candidates.size() >= MANY_CANDIDATES);
    };
    return _nMaxSteps > SHORT_WIN_STEPS || _wins.size() + _losses.size() > 1 ||
           std::ranges::any_of(_wins, isNewEvidence);
}

void boardDBData::eraseWinLoseRow() {
    // Nearly every node of a search ends here, and has looked and found no row to delete.
    if (_bLookedUp && _winLoseRow.blob.empty()) return;
    kivoNewDB::getInstance()->remove(_frame.getKey(_winLoseRow.flip));
    _winLoseRow.blob.clear();
}

void boardDBData::saveBestMoves() {
    BookBlob blob;
    for (POS pos : _bestMoves) {
        const std::optional<std::uint8_t> rpos = _frame.getRPosVal(pos, _bestRow.flip);
        const bool isNew = rpos && std::ranges::find(blob, *rpos) == blob.end();
        if (isNew && !isWinPos(pos) && blob.size() < PositionBook::MAX_BLOB_SIZE) blob.push_back(*rpos);
    }
    if (blob == _bestRow.blob) return;

    kivoBestDB& book = *kivoBestDB::getInstance();
    const boardHashData key = _frame.getKey(_bestRow.flip);
    if (blob.empty() ? book.remove(key) : book.insert(key, blob)) _bestRow.blob = std::move(blob);
}
