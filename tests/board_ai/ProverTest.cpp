/*
 * Checks the lengths of the wins that Prover reports against fixed diagrams, against FourSolver on
 * random games and against a budget too small to finish. A length counts the plies of both sides,
 * and 0 means that no win was proved within the ply limit.
 */
#include "board_ai/EngineTest.h"
#include "engine/core/Random.h"
#include "lab/core/Positions.h"
#include "lab/core/Records.h"
#include "lab/measure/FourSolver.h"
#include "lab/quiz/Prover.h"

using namespace KIVO;
using lab::Prover;

namespace {

constexpr int kBudget = 1'000'000;

Prover byThrees() {
    return {Prover::Attack::ThreesAndFours, kBudget};
}

TEST(Prover, CountsAWinUnderTheRulesOfEachColour) {
    constexpr int kMaxPlies = 7;
    // Plies include the answers: a double four takes 3 (a, a block, the five), a double three 5,
    // since an open four and its block come in between.
    const struct {
        const char* what;
        const char* picture;
        TDOLTYPE turn;
        int plies;
    } cases[] = {
        {"white's double three", "..... / ..aOO / .O... / O....", DOL_WHITE, 5},
        {"the same, delayed by a four", "..... / ..aOO / .O... / O.... / ..... / ..... / ..... / .OXXX",
         DOL_WHITE, 7},
        {"the same, too slow for an open three",
         "..... / ..aOO / .O... / O.... / ..... / ..... / ..... / ..XXX", DOL_WHITE, 0},
        {"white's double four", "....X / ....O / ....O / ....O / XOOOa", DOL_WHITE, 3},
        {"black's double four is forbidden", "....O / ....X / ....X / ....X / OXXXa", DOL_BLACK, 0},
        {"black may not block on a double three", "XOOOa... / .....XX. / .....X.X", DOL_WHITE, 3},
        {"white may", "OXXXa... / .....OO. / .....O.O", DOL_BLACK, 0},
    };
    for (const auto& [what, picture, turn, plies] : cases) {
        const Diagram diagram(picture, turn);
        EXPECT_EQ(byThrees().shortestWinWith(diagram.board, diagram['a'], kMaxPlies), plies) << what;
    }
}

TEST(Prover, FindsTheDefenceThatTheSketchOverlooks) {
    // The guess claims a win in 7 plies that the full proof refutes, so a guess must not be stored
    // as a proven result.
    const kivoBoard board = lab::boardOf("77885678869597689838a7584867b787c7d7a8b975");
    EXPECT_EQ(byThrees().guessShortestWin(board, 7), 7);
    EXPECT_EQ(byThrees().shortestWin(board, 7), 0);
}

TEST(Prover, AgreesWithBruteForceOnWinsByFours) {
    constexpr int kMaxPlies = 15;
    engine::Random::seed(1);
    int wins = 0;
    // The game goes on from one compared position to the next and starts afresh when it is over.
    // The fixed seed makes the run repeatable.
    for (kivoBoard board; wins < 60;) {
        board.putDol(lab::casualMove(board));
        if (lab::isOver(board)) board.clear();
        const int plies = lab::FourSolver().shortestWin(board, kMaxPlies);
        ASSERT_EQ(Prover(Prover::Attack::Fours, kBudget).shortestWin(board, kMaxPlies), plies)
            << board.getGiboData();
        // Shorter wins are compared too, but do not count towards the 60.
        wins += plies >= 5;
    }
}

TEST(Prover, GivesUpRatherThanGuesses) {
    const Diagram doubleThree("..... / ...OO / .O... / O....", DOL_WHITE);
    // Running out of budget has to throw, because a 0 would read as a proof that there is no win.
    EXPECT_THROW(Prover(Prover::Attack::ThreesAndFours, 100).shortestWin(doubleThree.board, 5),
                 Prover::OutOfBudget);
}

}  // namespace
