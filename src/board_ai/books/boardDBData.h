#pragma once

#include <cstdint>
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
class boardDBData {
public:
    using Results = std::vector<kivoFinishedPos>;

    /// Binds the record to a position; later calls do nothing. With `lookup`, levels 5 and 6 read the books.
    void init(const kivoBoard& board, bool lookup);
    void init(const PositionKey& position, bool lookup);
    bool wasLookedUp() const { return _bLookedUp; }

    /// Empties the lists and the best moves.
    void clear();

    const Results& getWinList() const { return _wins; }
    const Results& getLoseList() const { return _losses; }
    const PointSet& getBestPosSet() const { return _bestMoves; }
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
    void saveWLDB(const LineTotals* totals, const PointList& candidates, bool force);

    /// Adds a best move, unless it is a known win.
    void insertBestPos(KIVO::POS pos);
    /// These two also write the best-move book.
    void insertBestDB(KIVO::POS pos);
    void removeBestPos(KIVO::POS pos);

    /// Takes in a stored blob. False, with nothing taken, when it is shorter than its counts say.
    bool setWinLoseFromBin(std::span<const std::uint8_t> blob);
    void setBestPosFromBin(std::span<const std::uint8_t> blob);

private:
    /// Where a book has the position, and what its row holds as far as this record knows.
    struct Row {
        std::vector<std::uint8_t> blob;
        int flip = 0;
    };

    void lookUp();
    void removeFrom(Results& results, KIVO::POS pos) const;
    void appendGroup(std::vector<std::uint8_t>& blob, const Results& results, std::uint8_t flag) const;
    bool isWorthARow(const PointList& candidates) const;
    void eraseWinLoseRow();
    void saveBestMoves();

    BookFrame _frame;
    Results _wins;
    Results _losses;
    PointSet _bestMoves;
    Row _winLoseRow;
    Row _bestRow;
    int _nMaxSteps = 0;
    bool _bInitialized = false;
    bool _bLookedUp = false;
};
