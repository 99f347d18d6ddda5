#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board_ai/board/BoardLines.h"
#include "board_ai/board/PointList.h"
#include "board_ai/board/PointSet.h"
#include "board_ai/board/Pos.h"
#include "board_ai/keys/PositionKey.h"
#include "board_ai/keys/boardHashData.h"
#include "board_ai/patterns/SHuristicValues.h"
#include "board_ai/patterns/bitValue.h"

/// Told of a stone placed (its colour), a mark set (its value) and a mark removed (`DOL_EMPTY`).
using dolChangeListener = std::function<void(const KIVO::POS&, KIVO::TDOLTYPE)>;

/// A Renju position: moves, cells, the shapes of every empty point, line values, black's forbidden points and
/// the winner. It is flat, so a move allocates nothing and a copy is cheap. For one thread at a time.
class kivoBoard {
public:
    /// Room for a full board with a pass after every stone.
    static constexpr int MAX_MOVES = 2 * KIVO::POINT_COUNT;

    kivoBoard() = default;
    kivoBoard(const kivoBoard&) = default;
    kivoBoard& operator=(const kivoBoard&) = default;
    virtual ~kivoBoard() = default;

    void setListener(dolChangeListener listener) { _fnListener = std::move(listener); }

    // Play

    /// Empties the board. The listener hears of the marks that go, not of the stones.
    void clear();

    /// Plays the side to move; a point off the board is a pass. False, with nothing changed, for a stone and,
    /// on black's turn, for a mark. `noEval` leaves shapes, marks, line values and the winner as they were.
    virtual bool putDol(const KIVO::POS& pos, bool noEval = false);

    /// Takes back up to n moves and answers the last one taken, (0,0) when there was none. The listener hears
    /// of the old marks going, of every remaining stone again, then of the new marks.
    KIVO::POS undo(int n = 1);

    // State

    /// `DOL_INVALID` off the board.
    KIVO::TDOLTYPE getDol(const KIVO::POS& pos) const {
        return pos.isInvalid() ? KIVO::DOL_INVALID : static_cast<KIVO::TDOLTYPE>(_cells[pos.code()]);
    }
    /// On the board and without a stone, marked or not.
    bool isVacant(KIVO::POS pos) const { return !pos.isInvalid() && !KIVO::isStone(_cells[pos.code()]); }
    /// Whether the side to move may put a stone there.
    bool isPlayable(KIVO::POS pos) const { return isTestPutDol(pos, getTurn()); }

    /// The number of moves, passes included.
    int getDolCnt() const { return _key.moveCount; }
    KIVO::TDOLTYPE getTurn() const { return KIVO::colourToMove(getDolCnt()); }
    /// `DOL_INVALID` while nobody has won.
    KIVO::TDOLTYPE getWinner() const { return _nWinner; }

    KIVO::POS getMove(int index) const { return PointList::decode(_moves[index]); }
    std::vector<KIVO::POS> getMoves() const;
    PointList getMoveList() const {
        return PointList::fromCodes({_moves.data(), _moves.data() + getDolCnt()});
    }
    /// No point on an empty board.
    KIVO::POS getLastPos() const { return getDolCnt() > 0 ? getMove(getDolCnt() - 1) : KIVO::NO_POS; }
    std::string getGiboData() const;

    const PointSet& getStones(KIVO::TDOLTYPE colour) const { return _key.stones[KIVO::sideOf(colour)]; }
    /// The marked points.
    const PointSet& getBlackXList() const { return _values.marks; }
    StoneBox getBox() const { return _key.getBox(); }

    /// Whether the side that moved last has a five or a four on a line through the point.
    bool is4(const KIVO::POS& pos) const;

    // Shapes and values

    /// What a stone of the colour would make on the point; blank on a stone and off the board.
    const KIVO::SDolPattern& getPattern(KIVO::TDOLTYPE colour, KIVO::POS pos) const {
        return pos.isInvalid() ? KIVO::BLANK_PATTERN : _values.patterns[KIVO::sideOf(colour)][pos.code()];
    }
    /// The point's score at the current level; for a point forbidden to black, minus its mark.
    int getScore(KIVO::TDOLTYPE colour, KIVO::POS pos) const;
    const SHuristicValues& getHuristicValues() const { return _values; }
    const BoardLines& getLines() const { return _lines; }

    /// Reads the line through a point for a colour, as if the point and `extra` held its stones.
    bitValue makeBitValue(KIVO::TDOLTYPE colour, KIVO::POS pos, KIVO::TDIRTYPE dir,
                          KIVO::POS extra = KIVO::NO_POS, bool* metExtra = nullptr) const;
    /// The shape that a stone on the point makes in the cells as they are now, hypothetical stones included.
    KIVO::LineShape calcSingle(KIVO::TDOLTYPE colour, KIVO::POS pos, KIVO::TDIRTYPE dir) const;
    /// The same with a second stone on `extra`; no shape when that is out of reach on the line.
    KIVO::LineShape calcPair(KIVO::TDOLTYPE colour, KIVO::POS pos, KIVO::TDIRTYPE dir, KIVO::POS extra) const;

    // The double three

    /// Whether two or more of black's open threes at the point, `excludedDir` aside, are real.
    bool check33Pos(KIVO::POS pos, KIVO::TDIRTYPE excludedDir = KIVO::DIR_NONE) const;
    /// Whether black, after a stone on `pos`, may make an open four of it on `other`.
    bool isPossible4OForBlack(KIVO::POS pos, KIVO::POS other, KIVO::TDIRTYPE dir) const;

    // Hypothetical stones, which change the cells and nothing else. See TestStones.

    bool isTestPutDol(KIVO::POS pos, KIVO::TDOLTYPE colour) const;
    /// False, with nothing changed, for an invalid point and when MAX_TEST_CELLS stones are already there.
    bool testPutDol(KIVO::POS pos, KIVO::TDOLTYPE colour);
    /// Removes them, except the `keep` oldest.
    void testPutDolClear(int keep = 0);
    int getTestDolCnt() const { return _nTestCells; }
    /// More than the deepest analysis puts at once.
    static constexpr int MAX_TEST_CELLS = 16;

    /// The points that make a closed four on the line together with a stone on `pos`.
    PointSet get4CAttackPosList(KIVO::POS pos, KIVO::TDOLTYPE colour, KIVO::TDIRTYPE dir);
    /// The empty points that directly extend the colour's stones through `pos` on the line.
    PointSet get3ODepensPosList(KIVO::POS pos, KIVO::TDOLTYPE colour, KIVO::TDIRTYPE dir) const;
    /// Whether the three through `pos` is a broken one; `gap` then receives the cell taken as its gap.
    bool is3OWithSpace(KIVO::POS pos, KIVO::TDOLTYPE colour, KIVO::TDIRTYPE dir, KIVO::POS& gap) const;

    // Keys and symmetries

    const PositionKey& getKey() const { return _key; }
    /// The box key under a flip.
    boardHashData getMinHashVal(int flip = 0) const { return _key.getBoxKey(flip); }
    /// The full-board key as text. Given a point, it is the key without the stone there or, `withStone`,
    /// after playing there: empty when that is not allowed.
    std::string getHashVal(int flip = 0, KIVO::POS pos = KIVO::NO_POS, bool withStone = false) const;

    /// Replays the moves under a flip. False, with nothing changed, when the rules refuse one of them.
    bool setFlip(int flip);
    /// Sets up the position of a box key, under a flip, with a black stone on the centre and the stones in a
    /// playable order. False, with nothing changed, for a malformed key or when there is no such position.
    bool setHashMinData(const boardHashData& key, int flip = 0, KIVO::POS shift1 = {0, 0},
                        KIVO::POS shift2 = {0, 0});

private:
    struct TestCell {
        std::uint8_t code;
        std::int8_t replaced;
    };

    void setCell(KIVO::POS pos, KIVO::TDOLTYPE value);
    void appendMove(KIVO::POS pos);
    void placeStone(KIVO::POS pos);
    void evaluateMove(KIVO::POS pos, KIVO::TDOLTYPE mover);
    void clearStones();
    void replay(const std::vector<KIVO::POS>& moves);
    void notify(KIVO::POS pos, KIVO::TDOLTYPE value) const {
        if (_fnListener) _fnListener(pos, value);
    }

    void calcPatterns(KIVO::POS pos);
    void calcLinePatterns(KIVO::POS pos, KIVO::TDIRTYPE dir);
    void calcPosPatternDetail(int code, KIVO::TDIRTYPE dir, KIVO::LineShape black);
    void calcLineValues(KIVO::POS pos);
    KIVO::LineShape confirmBlackThree(KIVO::LineShape shape, KIVO::POS pos, KIVO::TDIRTYPE dir,
                                      std::uint64_t line) const;

    void searchBlackX(KIVO::POS pos);
    void setBlackX(KIVO::POS pos, KIVO::TDOLTYPE mark);
    void clearBlackX(KIVO::POS pos);
    void clearAllBlackXOnBoard();
    bool isRealThree(KIVO::POS pos, KIVO::TDIRTYPE dir) const;

    std::array<char, MAX_MOVES> _moves{};
    std::array<std::int8_t, KIVO::CODE_COUNT> _cells{};
    BoardLines _lines;
    PositionKey _key;
    SHuristicValues _values;
    std::array<TestCell, MAX_TEST_CELLS> _testCells{};
    int _nTestCells = 0;
    KIVO::TDOLTYPE _nWinner = KIVO::DOL_INVALID;
    dolChangeListener _fnListener;
};
