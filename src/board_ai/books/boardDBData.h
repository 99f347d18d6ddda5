#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "board_ai/board/PointList.h"
#include "board_ai/books/BookFrame.h"
#include "board_ai/patterns/SHuristicValues.h"

/// A count of plies to the end of the game is odd when the side to move wins, even when it loses, and 0 when
/// nothing is known.
constexpr bool isWinSteps(int steps) {
    return steps % 2 == 1;
}

constexpr bool isLoseSteps(int steps) {
    return steps > 0 && steps % 2 == 0;
}

/// A move with its forced result.
struct kivoFinishedPos {
    int steps = 0;
    KIVO::POS pos;

    bool operator==(const kivoFinishedPos&) const = default;
};

/// What the two books know of one position, in board points, and the way to write it back.
///
/// Most positions of a search are in neither book and prove nothing, so a record keeps its lists and rows
/// out of line, and only once it has something in them.
class boardDBData {
public:
    using Results = std::vector<kivoFinishedPos>;

    boardDBData() = default;
    boardDBData(const boardDBData& other) { *this = other; }
    boardDBData& operator=(const boardDBData& other);
    boardDBData(boardDBData&&) noexcept = default;
    boardDBData& operator=(boardDBData&&) noexcept = default;

    /// Binds the record to a position; later calls do nothing. With `lookup`, levels 5 and 6 read the books.
    void init(const kivoBoard& board, bool lookup);
    void init(const PositionKey& position, bool lookup);
    /// The same for the position of moves that outlive the record and keep to that position.
    void init(const MoveChain& moves, const PositionKey& position, bool lookup);
    bool wasLookedUp() const { return _bLookedUp; }

    /// Empties the lists and the best moves.
    void clear();

    const Results& getWinList() const { return _pContents ? _pContents->wins : NO_RESULTS; }
    const Results& getLoseList() const { return _pContents ? _pContents->losses : NO_RESULTS; }
    const PointSet& getBestPosSet() const { return findRows() ? findRows()->bestMoves : NO_POINTS; }
    bool isWinPos(KIVO::POS pos) const;
    bool isLosePos(KIVO::POS pos) const;

    /// The shortest win, one of equals at random. The win points leave `candidates`.
    kivoFinishedPos getMinWinPosInfo(PointList* candidates = nullptr) const;
    /// The longest loss.
    kivoFinishedPos getMaxLosePosInfo() const;

    bool isSymmetric() const { return _frame.isSymmetric(); }
    /// The point and those that are the same move, because the position is symmetric.
    PointSet getSamePosSet(KIVO::POS pos) const { return _frame.getSamePosSet(pos); }

    /// A point keeps its shorter win and its longer loss.
    void insertWinPosInfo(const kivoFinishedPos& win);
    void insertLosePosInfo(const kivoFinishedPos& loss);
    /// Lowers the count of a loss that is listed with a higher one.
    void shortenLosePosInfo(const kivoFinishedPos& loss);
    void removeWinPosInfo(KIVO::POS pos);
    void removeLosePosInfo(KIVO::POS pos, bool save = false);
    /// Forgets the results of all other points.
    void keepOnly(const PointList& points);
    /// Removes a point from both lists and saves.
    void removeWLPos(KIVO::POS pos);

    /// Writes the results to the win/lose book if they are worth a row, or if forced. The row goes when there
    /// is no win, or when the line totals show a four, for which no search needs a book.
    void saveWLDB(const LineTotals* totals, const PointList& candidates, bool force) {
        saveWLDB(totals && std::ranges::any_of(*totals, &evaluate::hasMore4), candidates, force);
    }
    void saveWLDB(bool showsFour, const PointList& candidates, bool force);

    /// Adds a best move, unless it is a known win.
    void insertBestPos(KIVO::POS pos);
    /// These two also write the best-move book.
    void insertBestDB(KIVO::POS pos);
    void removeBestPos(KIVO::POS pos);

    /// Takes in a stored blob. False, with nothing taken, when it is shorter than its counts say.
    bool setWinLoseFromBin(std::span<const std::uint8_t> blob);
    void setBestPosFromBin(std::span<const std::uint8_t> blob);

private:
    /// The best moves, and the rows as far as this record knows them: few positions have any.
    struct Rows {
        PointSet bestMoves;
        std::vector<std::uint8_t> winLoseBlob;
        std::vector<std::uint8_t> bestBlob;
    };
    /// The results, which the search adds to many records.
    struct Contents {
        Contents() = default;
        Contents(const Contents& other)
            : wins(other.wins),
              losses(other.losses),
              maxSteps(other.maxSteps),
              pRows(other.pRows ? std::make_unique<Rows>(*other.pRows) : nullptr) {}

        Results wins;
        Results losses;
        int maxSteps = 0;
        std::unique_ptr<Rows> pRows;
    };
    static inline const Results NO_RESULTS;
    static inline const PointSet NO_POINTS;

    Contents& contents();
    Rows& rows();
    const Rows* findRows() const { return _pContents ? _pContents->pRows.get() : nullptr; }
    void lookUp(const PositionKey& position);
    /// Each reads its book under every flip and takes in the row that it finds; false, with nothing taken,
    /// when the book could not be read, so that whether it has a row is not known.
    bool lookUpWinLose(const PositionKey& position);
    bool lookUpBest(const PositionKey& position);
    /// Whether the record knows the book's row, reading the book again if the first look could not: no row
    /// is written over, or deleted, on the word of a read that found the book busy.
    bool knowsWinLoseRow();
    bool knowsBestRow();
    void removeFrom(Results& results, KIVO::POS pos) const;
    void appendGroup(std::vector<std::uint8_t>& blob, const Results& results, std::uint8_t flag) const;
    bool isWorthARow(const PointList& candidates) const;
    void eraseWinLoseRow();
    void saveBestMoves();
    bool hasWinLoseRow() const { return findRows() && !findRows()->winLoseBlob.empty(); }

    // The small members fill the end of the frame: a search has a record for each position that it meets.
    [[no_unique_address]] BookFrame _frame;
    /// Per book, the flip under which it has the position.
    std::uint8_t _nWinLoseFlip = 0;
    std::uint8_t _nBestFlip = 0;
    bool _bInitialized : 1 = false;
    bool _bLookedUp : 1 = false;
    /// Per book, whether the look found it busy, so that the record does not know its row.
    bool _bWinLoseUnread : 1 = false;
    bool _bBestUnread : 1 = false;
    std::unique_ptr<Contents> _pContents;
};
