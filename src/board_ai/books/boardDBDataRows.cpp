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

// The top bit marks the wins and leaves seven bits for the count. That is enough, as a blob of 128
// bytes has room for 63 pairs at most.
constexpr std::uint8_t WIN_GROUP = 0x80;
constexpr std::uint8_t LOSE_GROUP = 0;
constexpr int MAX_STORED_STEPS = 0xff;

/// A win this short is found again at once, unless there are many moves to try.
constexpr int SHORT_WIN_STEPS = 9;
constexpr int MANY_CANDIDATES = 12;

// A pair as stored: `rpos` is still the book's point byte, which only the frame and the flip turn
// into board points.
struct StoredResult {
    bool isWin;
    std::uint8_t rpos;
    int steps;
};

// Goes on after a group of wins and stops after the first group of losses, or at the end of the
// blob. For example, 0x82 announces two wins and so a group of 1 + 2 * 2 = 5 bytes; a 0x01 after
// it announces one loss in 3 bytes. A group cut short voids the whole blob, and an empty blob
// gives an empty list.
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

// `_bLookedUp` is set even when a book was busy; the two unread flags tell that case apart.
void boardDBData::lookUp(const PositionKey& position) {
    _bLookedUp = true;
    _bWinLoseUnread = !lookUpWinLose(position);
    _bBestUnread = !lookUpBest(position);
}

// The row may be stored under any flip, so each is tried until one has a row. A failed read ends
// the look before anything is taken.
bool boardDBData::lookUpWinLose(const PositionKey& position) {
    kivoNewDB& book = *kivoNewDB::getInstance();
    std::optional<int> registeredFlip;
    for (int flip = 0; flip < flipMgr::FLIP_COUNT; ++flip) {
        const boardHashData key = _frame.getKey(flip, position);
        const std::optional<BookBlob> blob = book.getData(key);
        if (!blob) return false;
        if (book.hasKey(key)) registeredFlip = flip;
        if (blob->empty()) continue;
        // The flip must be set before the blob is taken in, which decodes its points with it. A
        // blob that does not parse adds no results but is remembered, so the record still knows
        // that there is a row to replace or delete.
        _nWinLoseFlip = static_cast<std::uint8_t>(flip);
        rows().winLoseBlob = *blob;
        setWinLoseFromBin(*blob);
        return true;
    }
    // Without a row, a later write goes under the flip whose key the book already has, or under
    // flip 0, whose key is then entered.
    _nWinLoseFlip = static_cast<std::uint8_t>(registeredFlip.value_or(0));
    if (!registeredFlip) book.insertKeySet(_frame.getKey(0, position));
    return true;
}

bool boardDBData::lookUpBest(const PositionKey& position) {
    kivoBestDB& book = *kivoBestDB::getInstance();
    for (int flip = 0; flip < flipMgr::FLIP_COUNT; ++flip) {
        const std::optional<BookBlob> blob = book.getData(_frame.getKey(flip, position));
        if (!blob) return false;
        if (blob->empty()) continue;
        _nBestFlip = static_cast<std::uint8_t>(flip);
        rows().bestBlob = *blob;
        setBestPosFromBin(*blob);
        return true;
    }
    _nBestFlip = 0;
    return true;
}

// A second look that succeeds may change the flip and add stored results to the lists, so callers
// ask before they build a blob. For a record that never looked, the flag is clear and nothing is
// read.
bool boardDBData::knowsWinLoseRow() {
    if (_bWinLoseUnread) _bWinLoseUnread = !lookUpWinLose(_frame.getPosition());
    return !_bWinLoseUnread;
}

bool boardDBData::knowsBestRow() {
    if (_bBestUnread) _bBestUnread = !lookUpBest(_frame.getPosition());
    return !_bBestUnread;
}

// One stored byte can stand for several points of a symmetric position. What the record already
// holds takes precedence: a stored win is dropped where a loss is listed, and the other way round.
bool boardDBData::setWinLoseFromBin(std::span<const std::uint8_t> blob) {
    const auto results = parseWinLose(blob);
    if (!results) return false;
    for (const StoredResult& result : *results) {
        for (POS pos : _frame.getSetPosFromRPosVal(result.rpos, _nWinLoseFlip)) {
            if (result.isWin && !isLosePos(pos)) insertWinPosInfo({result.steps, pos});
            if (!result.isWin && !isWinPos(pos)) insertLosePosInfo({result.steps, pos});
        }
    }
    return true;
}

void boardDBData::setBestPosFromBin(std::span<const std::uint8_t> blob) {
    for (std::uint8_t rpos : blob) rows().bestMoves |= _frame.getSetPosFromRPosVal(rpos, _nBestFlip);
}

// The tests that delete the row come before `force`, so even a forced save keeps no row without a
// win.
void boardDBData::saveWLDB(bool showsFour, const PointList& candidates, bool force) {
    if (showsFour || getWinList().empty()) return eraseWinLoseRow();
    if (!force && !isWorthARow(candidates)) return;
    if (!knowsWinLoseRow()) return;

    BookBlob blob;
    appendGroup(blob, _pContents->wins, WIN_GROUP);
    // All wins may have been passed over, as with counts above 255, which leaves just the bare
    // count byte.
    if (blob[0] == WIN_GROUP) return eraseWinLoseRow();
    appendGroup(blob, _pContents->losses, LOSE_GROUP);
    const bool isWritten = findRows() && blob == findRows()->winLoseBlob;
    // The blob is remembered only once the book has taken it, so after a refused write the next
    // save tries again.
    if (!isWritten && kivoNewDB::getInstance()->insert(_frame.getKey(_nWinLoseFlip), blob)) {
        rows().winLoseBlob = std::move(blob);
    }
}

// Writes the count as 0 and raises it with each pair. It is reached by index, since a growing
// vector may move its bytes. Points that share a byte are stored once, with the steps of the
// first.
void boardDBData::appendGroup(BookBlob& blob, const Results& results, std::uint8_t flag) const {
    // A pair, and after it the count of a group that may follow.
    constexpr std::size_t ROOM_FOR_PAIR = 3;
    const std::size_t countIndex = blob.size();
    blob.push_back(flag);

    std::array<bool, 256> isListed{};
    for (const kivoFinishedPos& result : results) {
        const std::optional<std::uint8_t> rpos = _frame.getRPosVal(result.pos, _nWinLoseFlip);
        if (!rpos || isListed[*rpos] || result.steps > MAX_STORED_STEPS) continue;
        // With 63 wins the blob has 127 bytes, and the count of the losses fills the last of the
        // 128. A longer blob would be read back as empty.
        if (blob.size() + ROOM_FOR_PAIR > PositionBook::MAX_BLOB_SIZE) break;
        isListed[*rpos] = true;
        blob.push_back(*rpos);
        blob.push_back(static_cast<std::uint8_t>(result.steps));
        ++blob[countIndex];
    }
}

// Needs a record with contents, which the caller ensures by turning away an empty win list. A lone
// win in 7 on one of 12 candidates is worth a row; on one of 11 it is not, while a win outside the
// candidates always is.
bool boardDBData::isWorthARow(const PointList& candidates) const {
    const auto isNewEvidence = [&](const kivoFinishedPos& win) {
        return !candidates.contains(win.pos) ||
               (win.steps <= SHORT_WIN_STEPS && candidates.size() >= MANY_CANDIDATES);
    };
    const Contents& lists = *_pContents;
    return lists.maxSteps > SHORT_WIN_STEPS || lists.wins.size() + lists.losses.size() > 1 ||
           std::ranges::any_of(lists.wins, isNewEvidence);
}

void boardDBData::eraseWinLoseRow() {
    // Nearly every node of a search ends here, and has looked and found no row to delete. One that could not
    // look leaves the row alone.
    if (_bLookedUp && !hasWinLoseRow()) return;
    kivoNewDB::getInstance()->remove(_frame.getKey(_nWinLoseFlip));
    if (findRows()) rows().winLoseBlob.clear();
}

// Known wins are left out, and symmetric points that share a byte are written once. An unchanged
// blob costs no write, which covers a record with no best moves and no row.
void boardDBData::saveBestMoves() {
    if (!knowsBestRow()) return;
    BookBlob blob;
    for (POS pos : getBestPosSet()) {
        const std::optional<std::uint8_t> rpos = _frame.getRPosVal(pos, _nBestFlip);
        const bool isNew = rpos && std::ranges::find(blob, *rpos) == blob.end();
        if (isNew && !isWinPos(pos) && blob.size() < PositionBook::MAX_BLOB_SIZE) blob.push_back(*rpos);
    }
    if (blob == (findRows() ? findRows()->bestBlob : BookBlob())) return;

    kivoBestDB& book = *kivoBestDB::getInstance();
    const boardHashData key = _frame.getKey(_nBestFlip);
    // An empty blob deletes the row instead of storing nothing under the key. As with the wins,
    // the record takes over the new blob only if the book accepted the change.
    if (blob.empty() ? book.remove(key) : book.insert(key, blob)) rows().bestBlob = std::move(blob);
}
