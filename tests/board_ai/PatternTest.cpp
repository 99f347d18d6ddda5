/*
 * Checks how a line of cells is read and judged. A read collects the cells around a point, a
 * pattern names the shape a stone there would make in each direction, and scores and line values
 * turn shapes into numbers. The pictures start at (3,3), so there are three free cells to the left
 * of each one, and the expected shapes depend on that room.
 */
#include "board_ai/EngineTest.h"

using namespace KIVO;

namespace {

using Patterns = EngineTest;

TEST_F(Patterns, NameTheShapeAndItsDefencePoints) {
    // The stone goes on p; the other letters are its defence points, which may include p.
    const struct {
        // Black may not use a point that makes six. In XXX.pXbXX the dot would join XXX and XX to
        // six, so only b, which makes exactly five, needs defending. White may fill such a point:
        // in OOapObOO both a and b complete a five, hence a double four.
        const char* line;
        TDOLTYPE colour;
        TDOL_PATTERN kind;
        const char* defence;
    } cases[] = {
        {"aXpXXb", DOL_BLACK, PATTERN_OPEN_FOUR, "apb"},
        {"apXXX.X", DOL_BLACK, PATTERN_CLOSED_FOUR, "ap"},
        {"OpXXXa", DOL_BLACK, PATTERN_CLOSED_FOUR, "a"},
        {"OXXXpO", DOL_BLACK, PATTERN_NONE, ""},
        {"XXapX", DOL_BLACK, PATTERN_BROKEN_FOUR, "a"},
        {"OOapObOO", DOL_WHITE, PATTERN_DOUBLE_FOUR, "apb"},
        {"XXX.pXbXX", DOL_BLACK, PATTERN_BROKEN_FOUR, "b"},
        {"OOOOpO", DOL_WHITE, PATTERN_OVERLINE, ""},
        {"pXXa", DOL_BLACK, PATTERN_OPEN_THREE, "pa"},
        {"O.XpXa", DOL_BLACK, PATTERN_OPEN_THREE, "pa"},
        {"X.OpO.X", DOL_WHITE, PATTERN_CLOSED_THREE, ""},
        {"O.XpX..X", DOL_BLACK, PATTERN_CLOSED_THREE, ""},
        {"aXpbXc", DOL_BLACK, PATTERN_OPEN_BROKEN_THREE, "apbc"},
        {"aXXbp", DOL_BLACK, PATTERN_OPEN_BROKEN_THREE, "ab"},
        {"OXX.p", DOL_BLACK, PATTERN_CLOSED_BROKEN_THREE, ""},
        {"X.p.X", DOL_BLACK, PATTERN_SPREAD_THREE, ""},
        {"XX..pX", DOL_BLACK, PATTERN_OPEN_TWO, ""},
        {"OO..pO", DOL_WHITE, PATTERN_SPREAD_THREE, ""},
        {"pX", DOL_BLACK, PATTERN_OPEN_TWO, ""},
        {"O.pX..O", DOL_BLACK, PATTERN_WEAK, ""},
        {"p.X", DOL_BLACK, PATTERN_GAP_TWO, ""},
        {"p..X", DOL_BLACK, PATTERN_WIDE_TWO, ""},
        {"p...X", DOL_BLACK, PATTERN_WEAK, ""},
        {"p...XX", DOL_BLACK, PATTERN_NONE, ""},
    };
    for (const auto& [line, colour, kind, defence] : cases) {
        const Diagram diagram(line);
        const SDolPattern& pattern = diagram.board.getPattern(colour, diagram['p']);
        EXPECT_EQ(pattern.kind(DIR_HORIZONTAL), kind) << line;
        EXPECT_EQ(pattern.getDefencePoints(DIR_HORIZONTAL, diagram['p']), diagram.points(defence)) << line;
    }
}

TEST_F(Patterns, AReadEndsAtTheOtherColourOrAfterFiveCells) {
    const Diagram diagram("OXapX....X");
    const bitValue read = diagram.board.makeBitValue(DOL_BLACK, diagram['p'], DIR_HORIZONTAL);
    // To the left the read stops before O, after two cells; to the right it takes five, so the
    // last X, six cells from p, is left out. With p itself that is 2 + 1 + 5 = 8.
    EXPECT_EQ(read.size(), 8);
    EXPECT_TRUE(read.isRightEqual(0, "1_11____"));
    // The text is compared in board order and ends next to the centre, so 1_ is X and then a. A
    // third cell would be the O, which is not part of the read.
    EXPECT_TRUE(read.isLeftEqual(read.centre(), "1_"));
    EXPECT_FALSE(read.isLeftEqual(read.centre(), "_1_"));
    EXPECT_EQ(read.getNewPos(diagram['p'], DIR_HORIZONTAL, 1), diagram['a']);
}

TEST_F(Patterns, ALineIsWalkedFromItsFirstCellToTheEdge) {
    // Walking back from (5,3) takes three steps to reach row 0. The other diagonal starts at the
    // bottom: (9,12), (8,13), (7,14).
    EXPECT_EQ(evaluate::getStartPos({5, 3}, DIR_DIAGONAL), POS(2, 0));
    EXPECT_EQ(evaluate::getStartPos({9, 12}, DIR_ANTI_DIAGONAL), POS(7, 14));

    const Diagram diagram("aXX");
    // The start cell counts as one whatever it holds, so a and the two X give 3. With an offset of
    // 3 the count is one plus the nine empty cells from x = 6 to 14, which is 10.
    EXPECT_EQ(evaluate::getChkDolCount(DOL_BLACK, diagram.board, diagram['a'], {1, 0}), 3);
    EXPECT_EQ(evaluate::getChkDolCount(DOL_EMPTY, diagram.board, diagram['a'], {1, 0}, 3), 10);
}

TEST_F(Patterns, OnlyTheHigherLevelsAddShapesUp) {
    // A stone on p makes a four along the row and a three down the column.
    const Diagram diagram("pXXXO / X / X");
    for (const auto& [level, score] : {std::pair{2, 1100}, {3, 1201}}) {
        state._nGameAiLevel = level;
        EXPECT_EQ(diagram.board.getScore(DOL_BLACK, diagram['p']), score);
    }
    // Here p would join six black stones, which is forbidden, so the score is negative.
    const Diagram forbidden("XXXpXX");
    EXPECT_EQ(forbidden.board.getScore(DOL_BLACK, forbidden['p']), -103);
}

// An open run of n stones is worth 10 to the power n, and a side that is blocked or unusable costs
// one digit: XXX is 1000, X.OOO.X only 100. A run without room for five is worth nothing, as in
// OXXX.O with its four cells. A pair of runs around a gap adds the value of the shape they form
// together, so OO.O gives 1000 for the pair, 100 for OO and 10 for O.
TEST_F(Patterns, LineValuesCountRunsPairsAndSpreadThrees) {
    const struct {
        const char* line;
        TDOLTYPE colour;
        int value;
    } cases[] = {
        {"X", DOL_BLACK, 10},
        {"OX", DOL_BLACK, 1},
        {"XXX", DOL_BLACK, 1000},
        {"OXXXX", DOL_BLACK, 1000},
        {"OOOO", DOL_WHITE, 10000},
        {"OXXX.O", DOL_BLACK, 0},
        {"X.OOO.X", DOL_WHITE, 100},
        {"XX.X", DOL_BLACK,
         1000 + 10 + 1},  // The pair is an open three; alone, each run has a gap at its side.
        {"OO.O", DOL_WHITE, 1000 + 100 + 10},  // White may fill that gap.
        {"XXX.XX", DOL_BLACK, 100 + 10},       // No four: it would be an overline.
        {"OOO.OO", DOL_WHITE, 1000 + 1000 + 100},
        {"X.X.X", DOL_BLACK, 100 + 2 * 10 + 1},
        {"XX..O..XX", DOL_BLACK, 200},
    };
    for (const auto& [line, colour, value] : cases) {
        EXPECT_EQ(evaluate::calcCount(colour, Diagram(line).board, {3, 3}, DIR_HORIZONTAL).getValue(), value)
            << line;
    }
}

}  // namespace
