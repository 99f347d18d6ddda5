/*
 * Tests how a node generates its candidate moves and how the node table shares, drops and saves
 * nodes. A node yields its moves, attack ranks and finish steps only after getCandidate has run,
 * so the helpers call it first. The table and the database are singletons, and the level and tab
 * in the shared state decide what is generated and what is saved. Proofs reach the database when
 * the table is cleared, and a node made later for the same position reads them back.
 */
#include "board_ai/EngineTest.h"
#include "board_ai/books/kivoNewDB.h"
#include "board_ai/search/kivoNodeHashMgr.h"
#include "lab/core/Positions.h"
#include "lab/core/Records.h"

using namespace KIVO;
using lab::boardOf;
using testing::AnyOf;
using testing::ElementsAre;

namespace {

class Nodes : public EngineTest {
protected:
    // The false flag makes the board the current game position in the table, adding a node if
    // needed; with true the table is only searched and may answer null.
    kivoNode* nodeOf(const kivoBoard& board) {
        kivoNode* node = table.getNode(board, false);
        node->getCandidate();
        return node;
    }

    // The node lives on the stack and not in the table, so each call generates its moves afresh.
    static PointList candidatesOf(const kivoBoard& board) {
        kivoNode node(board);
        node.getCandidate();
        return node.getSortedCandidates();
    }

    kivoNodeHashMgr& table = *kivoNodeHashMgr::getInstance();
};

// Both branches place black on (6,7) and (6,8) and white on (9,7), in a different order. That
// makes six nodes: the root, two on the way of each branch, and the shared end.
TEST_F(Nodes, TwoMoveOrdersShareANodeThatFollowsTheGame) {
    kivoNode* root = nodeOf(boardOf("7788"));
    const auto play = [&](std::initializer_list<POS> moves) {
        kivoNode* node = root;
        for (POS move : moves) node = table.getNode(node, move);
        return node;
    };
    kivoNode* shared = play({{6, 7}, {9, 7}, {6, 8}});
    EXPECT_EQ(play({{6, 8}, {9, 7}, {6, 7}}), shared);
    EXPECT_EQ(shared->getBoard().getGiboData(), "7788679768");
    EXPECT_EQ(table.size(), 6);
    EXPECT_EQ(table.getNode(root, {7, 7}), nullptr);

    // The branch through (6,7) goes, but not the node that the other branch still holds.
    table.getNode(boardOf("778868"), false);
    // The two nodes that only the (6,7) branch passed through are gone: 6 - 2 = 4.
    EXPECT_EQ(table.size(), 4);
    EXPECT_EQ(table.getNode(boardOf("778867"), true), nullptr);
    EXPECT_EQ(table.getNode(boardOf("7788689767"), false), shared);
    // The shared node first carried the order of the branch that made it, 7788679768. It now takes
    // over the order in which the game reached it.
    EXPECT_EQ(shared->getBoard().getGiboData(), "7788689767");

    table.getNode(boardOf("778899"), false);
    EXPECT_EQ(table.size(), 2);
}

// Rows add up in one database over the loop, so the only case that saves comes last. The case made
// at 4 and freed at 6 shows that the level at creation counts too.
TEST_F(Nodes, SaveTheirProofsAtTheTopLevelsOutsideTheQuizTab) {
    const struct {
        int levelWhenMade;
        int levelWhenFreed;
        int tab;
        int rows;
    } cases[] = {{6, 6, PlayState::QUIZ_TAB_IDX, 0}, {4, 4, 0, 0}, {4, 6, 0, 0}, {5, 5, 0, 1}};
    for (const auto& [levelWhenMade, levelWhenFreed, tab, rows] : cases) {
        state._nGameAiLevel = levelWhenMade;
        state.MainTabIdx = tab;
        nodeOf(boardOf("77886797"))->addOData({15, {6, 8}});
        state._nGameAiLevel = levelWhenFreed;
        table.clear();
        EXPECT_EQ(kivoNewDB::getInstance()->getRowCount(), rows);
    }

    // The table was cleared, so the 15 steps and the move (6,8) can only come from the database.
    const kivoNode* again = nodeOf(boardOf("77886797"));
    EXPECT_EQ(again->getFinishSteps(), 15);
    EXPECT_THAT(again->getRawCandidates(), ElementsAre(POS(6, 8)));
}

TEST_F(Nodes, ClearedInTheBackgroundAreSavedAsOfThatMoment) {
    for (const auto& [record, level] : {std::pair{"77886797", 6}, {"77886798", 6}, {"77886799", 4}}) {
        state._nGameAiLevel = 6;
        nodeOf(boardOf(record))->addOData({15, {6, 8}});
        state._nGameAiLevel = level;
        table.clearInBackground();
        // The level is switched as soon as the call returns. A save that read it later would skip
        // the two proofs cleared at 6 and keep the one cleared at 4.
        state._nGameAiLevel = level == 6 ? 0 : 6;
        EXPECT_EQ(table.size(), 0);
    }
    // The old node of this position must not take the new one out of the table as it goes.
    const kivoNode* again = nodeOf(boardOf("77886797"));
    ASSERT_TRUE(waitUntil([] { return kivoNewDB::getInstance()->getRowCount() >= 2; }));
    EXPECT_EQ(table.getNode(boardOf("77886797"), true), again);

    table.clear();
    // The last node repeats a position that is already saved, so freeing it adds no third row.
    EXPECT_EQ(kivoNewDB::getInstance()->getRowCount(), 2);
}

TEST_F(Nodes, OpenOnTheCentreAndReplyBesideTheFirstStone) {
    for (int level : {0, 6}) {
        state._nGameAiLevel = level;
        EXPECT_THAT(candidatesOf({}), ElementsAre(CENTER_POS));
        // The reply may change from call to call, hence several rounds. Beside (14,14) only one
        // point is left, as the matching diagonal (15,13) is off the board.
        for (int round = 0; round < 8; ++round) {
            EXPECT_THAT(candidatesOf(boardOf("77")), ElementsAre(AnyOf(POS(7, 8), POS(8, 8))));
            EXPECT_THAT(candidatesOf(boardOf("3e")), ElementsAre(AnyOf(POS(3, 13), POS(4, 13))));
            EXPECT_THAT(candidatesOf(boardOf("ee")), ElementsAre(POS(14, 13)));
        }
    }
}

TEST_F(Nodes, EarlyCandidatesAreNearQuietAndWithoutMirrorImages) {
    // Both stones stand on column 7, so (6,7) and (8,7), for instance, are the same move and only
    // one may be listed.
    const PointList symmetric = candidatesOf(boardOf("7778"));
    EXPECT_GE(symmetric.size(), 5);
    for (POS pos : symmetric)
        EXPECT_TRUE(pos.x == 7 || !symmetric.contains({14 - pos.x, pos.y})) << pos.log();

    // The black stones span (6,5) to (8,7), and two more cells on each side give the box (4,3) to
    // (10,9). The distant white pair must not stretch it.
    const kivoBoard farWhite = boardOf("7722862365");
    for (POS pos : candidatesOf(farWhite)) {
        EXPECT_TRUE((StoneBox{{4, 3}, {10, 9}}.contains(pos))) << pos.log();
    }
    state._nGameAiLevel = 4;
    // White is to move and has a pair on (8,8) and (9,8); at this level its own open threes are
    // left out of the early moves.
    const kivoBoard whiteHasATwo = boardOf("7788a5984a");
    for (POS pos : candidatesOf(whiteHasATwo)) {
        EXPECT_FALSE(whiteHasATwo.getPattern(DOL_WHITE, pos).has(OPEN_THREES)) << pos.log();
    }
}

TEST_F(Nodes, ThreatsLeaveOnlyTheirAnswers) {
    // Black is to move. An odd step count is a win for the side to move and an even one a loss: 1
    // is a five at once, 2 a five by the opponent next. Zero means the moves are forced but the
    // result is open. In the last case white threatens double fours on (7,3) and (10,9), and one
    // stone cannot stop both.
    const struct {
        const char* what;
        const char* picture;
        int lowestLevel;
        int steps;
        const char* moves;  // Null where any will do.
    } cases[] = {
        {"my five comes first", "OXXXXa / . / XOOOO", 0, 1, "a"},
        {"a five is blocked before any attack", "XXX / . / XOOOOa", 0, 0, "a"},
        {"the block is forbidden", "XOOOO. / .....XX / .....X.X", 0, 2, nullptr},
        {"an open four", "O.aXXX / . / OOO", 0, 3, "a"},
        {"an open three", "aOOOb / . / . / X..X / ..X", 0, 0, "ab"},
        {"a four is an answer too", "aOOOb / . / . / . / . / OXXXcd", 5, 0, "abcd"},
        {"a four-three of mine", "OXXXa / ....X / ....X / OO", 5, 5, "a"},
        {"the open-four point is forbidden", ".OO.O / ..XX / .X.X", 5, 4, nullptr},
        {"two double fours",
         "XOOO. / ....O / ....O / ....O / ....X / . / ...XOOO. / .......O / .......O / .......O / .......X",
         5, 4, nullptr},
    };
    for (const auto& [what, picture, lowestLevel, steps, moves] : cases) {
        // Each case runs at the lowest level that sees it and again at the top level.
        for (int level : {lowestLevel, 6}) {
            state._nGameAiLevel = level;
            const Diagram diagram(picture);
            kivoNode node(diagram.board);
            EXPECT_TRUE(node.getCandidate()) << what;
            EXPECT_EQ(node.getFinishSteps(), steps) << what << " at level " << level;
            EXPECT_FALSE(node.getRawCandidates().empty()) << what;
            if (!moves) continue;
            EXPECT_EQ(setOf(node.getSortedCandidates()), diagram.points(moves))
                << what << " at level " << level;
        }
    }
}

TEST_F(Nodes, AQuietPositionRanksItsAttacks) {
    const Diagram diagram("aXXb / . / ..O / ....O");
    kivoNode node(diagram.board);
    EXPECT_FALSE(node.getCandidate());
    EXPECT_GE(node.getSortedCandidates().size(), 10);
    // Attacks have an index from 0 up, other moves have -1. The list starts with an open three and
    // ends with a move that is no attack.
    EXPECT_GE(std::min(node.getAttackIdx(diagram['a']), node.getAttackIdx(diagram['b'])), 0);
    EXPECT_TRUE(diagram.board.getPattern(DOL_BLACK, node.getSortedCandidates().front()).has(OPEN_THREES));
    EXPECT_EQ(node.getAttackIdx(node.getSortedCandidates().back()), -1);
}

// A block joins the attacks while the opponent has no three on the board, whether or not it attacks itself.
TEST_F(Nodes, ABlockOfAFourThreeRanksAmongTheAttacks) {
    // White on t would make a four along the row and a three down the column, while black gains no
    // three there.
    const Diagram diagram("..... / ....O / ....O / XOOOt.");
    kivoNode node(diagram.board);
    node.getCandidate();
    ASSERT_FALSE(diagram.board.getPattern(DOL_BLACK, diagram['t']).has(OPEN_THREE_OR_MORE));
    EXPECT_GE(node.getAttackIdx(diagram['t']), 0);
}

TEST_F(Nodes, ABrokenGeneratorResumes) {
    const kivoBoard board = lab::middleGames().front();
    kivoNode node(board);
    SearchTimer timer;
    SearchSession session(timer);
    // The time runs out before the generator starts, so it must report false and offer no
    // half-made list. After endStage the same node can be asked again and must find what a fresh
    // node finds.
    timer.timeOut();
    EXPECT_FALSE(node.getCandidate());
    EXPECT_TRUE(node.getSortedCandidates().empty());

    EXPECT_TRUE(session.endStage());
    node.getCandidate();
    EXPECT_EQ(setOf(node.getSortedCandidates()), setOf(candidatesOf(board)));
}

}  // namespace
