#pragma once

#include <memory>

#include "board_ai/board/kivoBoard.h"
#include "board_ai/books/boardDBData.h"
#include "board_ai/candidates/SCandidates.h"
#include "board_ai/search/NodePool.h"
#include "board_ai/search/mmBaseNode.h"

class kivoNodeHashMgr;

/// A position of the search graph, with its candidates, its proven result and its book record.
///
/// A board is ten times the size of all that, so a node that the search made has one only while it is being
/// worked on, and otherwise keeps just the moves.
class kivoNode final : public mmBaseNode {
public:
    static constexpr int WIN_SCORE = 0x70000000;

    /// Gives a node a board for a scope, made from its parent's if that is given.
    class BoardLease {
    public:
        explicit BoardLease(kivoNode& node, const kivoNode* parent = nullptr, KIVO::POS move = KIVO::NO_POS);
        ~BoardLease();
        BoardLease(const BoardLease&) = delete;
        BoardLease& operator=(const BoardLease&) = delete;

    private:
        kivoNode* _pBorrower;
    };

    KIVO_POOLED(kivoNode)

    explicit kivoNode(const kivoBoard& board);
    /// The position after a move that is allowed.
    kivoNode(kivoNode& parent, KIVO::POS pos);
    /// Saves the book record at levels 5 and 6, outside the quiz tab.
    ~kivoNode();

    /// Made from the moves, which are what the node keeps of its position.
    PositionKey getKey() const { return PositionKey::of(_moves); }
    /// The same, taken from the board while the node has one.
    PositionKey getKnownKey() const { return _pBoard ? _pBoard->getKey() : getKey(); }
    int getDolCnt() const { return _moves.size(); }
    PointList getMoves() const { return _moves.getMoves(); }
    /// Played again from the moves if the node has let it go.
    const kivoBoard& getBoard();
    /// Frees the board.
    void memoryClear() { _pBoard.reset(); }

    // Candidates

    /// Reads the books and generates the candidates, once. True when the position is decided or urgent. After
    /// a break it is false, and the next call resumes.
    bool getCandidate();
    bool hasAllCandidates() const { return _candidates.stage == CandidateStage::Finished; }
    /// Forgets the candidates and the result, so that `getCandidate` starts afresh.
    void resetCandidates();

    /// The moves not known to lose, and all that were generated; both with the most promising first.
    const PointList& getRawCandidates() const { return _candidates.raw; }
    const PointList& getSortedCandidates() const { return _candidates.sorted; }
    /// The rank of a point among the attacking moves; -1 for any other.
    int getAttackIdx(KIVO::POS pos) const { return _candidates.attackList.indexOf(pos); }
    void removeCandiFromLosePos(KIVO::POS pos);
    /// Whether there are candidates and all are known to lose.
    bool isCandiAllLose() const;

    // Results

    /// Plies to the end of the game: odd when the side to move wins, even when it loses, 0 when not proven.
    int getFinishSteps() const { return _nFinishSteps; }
    void setFinishSteps(int steps) { _nFinishSteps = steps; }
    /// The same as far as the generator has proven it, without a search.
    int getForcedSteps() const { return _candidates.forcedSteps; }
    bool isfinished() const { return _nFinishSteps > 0 || getForcedSteps() > 0; }

    /// The value for the side to move: the balance of the line values, or plus or minus `WIN_SCORE`.
    int getEvaluate() const;

    const PointList& getBestLine() const { return _candidates.bestLine; }
    void setBestLine(KIVO::POS move, const PointList& rest = {});
    /// Makes a known loss the result and the only move left.
    void settleAsLost(const kivoFinishedPos& loss);

    // The book record

    void readDatabase() { _book.init(_moves, getKnownKey(), true); }
    const boardDBData& getBook() const { return _book; }
    /// The record, read from the books if that has not happened yet.
    boardDBData& getBook() {
        readDatabase();
        return _book;
    }
    /// Records a proven move as a win or a loss.
    void addOData(const kivoFinishedPos& result);
    void removeBestPos(KIVO::POS pos) { getBook().removeBestPos(pos); }
    void removeWLPos(KIVO::POS pos) { getBook().removeWLPos(pos); }

private:
    friend class kivoNodeHashMgr;

    /// Whether the level and the tab are those at which nodes save their records.
    static bool keepsBooks();
    void saveBook();

    void calcPrepareData(MoveChain moves);
    /// Whether a board's moves begin with this node's own, in their order.
    bool isInOwnOrder(const kivoBoard& board) const;
    void follow(const kivoBoard& board);

    bool generateCandidates();
    void removeDBDupData() { _book.keepOnly(_candidates.raw); }
    void adjustCandidateForWinLose();
    void keepBookWins();
    void dropBookLosses();

    // In this order, for the fewest gaps: there is one of these for each position that the search meets.
    int _nFinishSteps = 0;
    /// The side to move's line value less the other's, and whether the lines hold a four of either.
    int _nLineValue = 0;
    bool _bShowsFour = false;
    bool _bInTable = false;
    bool _bDismissed = false;  ///< The table has let go of all its nodes at once, and seen to their records.
    std::unique_ptr<kivoBoard> _pBoard;
    MoveChain _moves;
    SCandidates _candidates;
    boardDBData _book;
};
