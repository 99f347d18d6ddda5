/*
 * Drives the computer player through whole requests: getBestPos starts a search on another thread,
 * and the callback's answers are gathered under a mutex as notices or as moves. Time is the
 * engine's own clock, which the tests move by hand, while the waiting for the search thread is
 * real. The node table and the thinking flags are shared by all players, so tests set the budget,
 * clear the table or take NodeTableLock to control what a search finds. Some tests leave the
 * player out and run TreeSearch directly on their own thread.
 */
#include <mutex>
#include <thread>

#include "_common/time/zumbraTimer.h"
#include "board_ai/EngineTest.h"
#include "board_ai/search/kivoMiniMaxAI.h"
#include "engine/core/Random.h"
#include "lab/core/Positions.h"
#include "lab/core/Records.h"
#include "lab/measure/WinsByFours.h"

using namespace KIVO;
using lab::boardOf;

namespace {

// The arguments of one callback. A negative depth marks a notice about the search; the others are
// moves to play.
struct Reply {
    POS pos;
    int steps;
    TDOLTYPE colour;
    int depth;
};

/// The clock stands unless a test moves it, so a search ends by its depth, a proof, or the small node budget.
class ComputerPlayer : public EngineTest {
protected:
    static constexpr int NODE_BUDGET = 600;
    // A budget set high enough that a search has to end for some other reason.
    static constexpr int ENDLESS = 1'000'000;

    ComputerPlayer() { table.setNodeBudget(NODE_BUDGET); }

    // The callback keeps a pointer to the fixture and may run on the search thread, hence the lock
    // around the lists.
    aiResultCallback listener() {
        return [this](POS pos, int steps, TDOLTYPE colour, int depth) {
            const std::scoped_lock lock(_mutex);
            (depth < 0 ? _notices : _moves).push_back({pos, steps, colour, depth});
        };
    }

    // Returns a copy, so the caller can look through it while further replies come in.
    std::vector<Reply> moves() {
        const std::scoped_lock lock(_mutex);
        return _moves;
    }
    std::vector<Reply> notices() {
        const std::scoped_lock lock(_mutex);
        return _notices;
    }

    /// Returns once the search has begun.
    void start(const kivoBoard& board) {
        // Must come before the lists are cleared: that is done without the lock and needs the
        // earlier request to have stopped calling back.
        ai.thinkingBreak();
        _moves.clear();
        _notices.clear();
        ai.getBestPos(board.getDolCnt(), true, board, listener());
        ASSERT_TRUE(waitUntil([&] { return !notices().empty(); }));
    }

    // The flag belongs to the class and not to one player, so this waits for whichever search is
    // running. A move that is being held back may still be to come.
    static void finish() {
        ASSERT_TRUE(waitUntil([] { return !kivoMiniMaxAI::_bThinking; }));
    }

    Reply ask(const kivoBoard& board, std::optional<int> depth = {}) {
        // Without the hold the move arrives without the clock being moved. The options stay set on
        // the player, so tests of the hold use start() and finish() instead.
        ai.setOptions({.depth = depth, .holdsMove = false});
        start(board);
        finish();
        // Throws when no move came, so a silent player fails the test here.
        return moves().at(0);
    }

    /// Adds two-stone positions, each a leaf of its own, until the table holds at least so many nodes, and
    /// returns how many it holds.
    int fill(int nodes) {
        for (int black = 0; black < POINT_COUNT && table.size() < nodes; ++black) {
            for (int white = 0; white < POINT_COUNT && table.size() < nodes; ++white) {
                kivoBoard board;
                // Fails when both indices name the same point, and that pair is skipped.
                if (board.putDol({black % BOARD_SIZE, black / BOARD_SIZE}) &&
                    board.putDol({white % BOARD_SIZE, white / BOARD_SIZE})) {
                    // With false a missing node is made; with true the table is only searched.
                    table.getNode(board, false);
                }
            }
        }
        return table.size();
    }

private:
    std::mutex _mutex;
    std::vector<Reply> _moves;
    std::vector<Reply> _notices;

protected:
    kivoNodeHashMgr& table = *kivoNodeHashMgr::getInstance();
    const kivoBoard middleGame = lab::middleGames().front();
    // Declared last and so destroyed first, while the mutex and the lists that its callbacks use
    // still exist.
    kivoMiniMaxAI ai;
};

TEST_F(ComputerPlayer, EveryLevelPlaysLegalMovesWithinTheNodeBudget) {
    table.setNodeBudget(80);
    for (int level = 0; level < AI_LEVEL_COUNT; ++level) {
        state._nGameAiLevel = level;
        // Cleared once for each level and not for each move, so the nodes of a game's earlier
        // moves count against the same budget.
        table.clear();
        kivoBoard board;
        while (!lab::isOver(board) && board.getDolCnt() < (level < 5 ? 30 : 14)) {
            const POS move = ask(board).pos;
            ASSERT_TRUE(board.isPlayable(move)) << level << ": " << board.getGiboData();
            board.putDol(move);
            // Leaves room for the search to go up to 20 nodes over its budget.
            EXPECT_LE(table.size(), 80 + 20);
        }
    }
}

TEST_F(ComputerPlayer, AnnouncesAWinAndPlaysItOut) {
    // The board is copied because the game is played out on it.
    for (auto [board, plies] : lab::generateWonPositions(4, 11)) {
        const TDOLTYPE winner = board.getTurn();
        // The computer plays both sides. On the loser's turns the reply still names the winner's
        // colour, but its step count is then that of a loss.
        while (!lab::isOver(board)) {
            const Reply reply = ask(board);
            EXPECT_EQ(reply.colour, winner);
            EXPECT_EQ(isWinSteps(reply.steps), board.getTurn() == winner);
            EXPECT_EQ(notices().back().steps, reply.steps);
            board.putDol(reply.pos);
        }
        EXPECT_EQ(board.getWinner(), winner);
    }
}

TEST_F(ComputerPlayer, OneLosingMoveDoesNotLoseThePosition) {
    table.setNodeBudget(ENDLESS);
    for (const kivoBoard& board : lab::middleGames()) {
        ask(board, 2);
        const NodeTableLock lock;
        const kivoNode& root = *table.getNode(board, true);
        // The root counts as lost exactly when every candidate loses; one losing move among
        // several must not mark the whole node.
        EXPECT_EQ(isLoseSteps(root.getFinishSteps()), root.isCandiAllLose());
        EXPECT_FALSE(root.getBook().isLosePos(moves().at(0).pos));
    }
}

TEST_F(ComputerPlayer, HoldsItsMoveBack) {
    const kivoBoard lost = Diagram("OOOO / . / X..X").board;
    // The cases refer to boards that outlive the loop. The lost position appears twice to show
    // that its delay depends on the game type: 5 seconds in a game, half a second in a quiz.
    const struct {
        TGAME_TYPE game;
        int level;
        const kivoBoard& board;
        double seconds;
    } cases[] = {{TGAME_AI, 0, middleGame, 1.2}, {TGAME_AI, 6, lost, 5.0}, {TGAME_QUIZ, 6, lost, 0.5}};
    for (const auto& [game, level, board, seconds] : cases) {
        state._nGameType = game;
        state._nGameAiLevel = level;
        start(board);
        finish();
        // Stops just short of the delay, then steps just past it: for 1.2 seconds the looks fall
        // at 1.15 and 1.25.
        advance(seconds - 0.05);
        EXPECT_TRUE(moves().empty()) << seconds;
        advance(0.1);
        EXPECT_EQ(moves().size(), 1u) << seconds;
    }
}

TEST_F(ComputerPlayer, SendsNoMoveOnceWithdrawnOrAfterTheEnd) {
    state._nGameAiLevel = 0;
    start(middleGame);
    finish();
    engine::Clock::advance(2);  // The timer has fired, and its task waits for the main thread.
    // Comes between the firing of the timer and its task, so the task itself has to find that its
    // request was withdrawn.
    ai.thinkingBreak();
    advance(2);
    EXPECT_TRUE(moves().empty());

    // With a winner already set the search still runs and gives its notice, but no move may
    // follow.
    state._nWinDolType = DOL_BLACK;
    start(middleGame);
    finish();
    advance(2);
    EXPECT_TRUE(moves().empty());
}

TEST_F(ComputerPlayer, WithdrawsARequestThatIsStillWaiting) {
    state._nGameAiLevel = 0;
    std::atomic<int> replies = 0;
    {
        // Keeps the search thread from beginning.
        const NodeTableLock lock;
        ai.getBestPos(0, true, boardOf("7788"), [&](auto...) { ++replies; });
        // Has to return while this thread holds the lock, although the search thread cannot go on
        // until the lock is released.
        ai.thinkingBreak();
    }
    // A later request carried through to its end gives the withdrawn one every chance to show
    // itself.
    ask(middleGame);
    EXPECT_EQ(replies, 0);
}

TEST_F(ComputerPlayer, TheTimeLimitEndsTheWholeRequestAndNotTheNext) {
    table.setNodeBudget(ENDLESS);
    for (const auto& [game, quiz, seconds] : {std::tuple{TGAME_AI, QUIZ_VCT, 10.0},
                                              {TGAME_FREE_BOARD, QUIZ_VCT, 30.0},
                                              {TGAME_QUIZ, QUIZ_VCT, 5.0},
                                              {TGAME_QUIZ, QUIZ_IVC, 0.5}}) {
        state._nGameType = game;
        state._nQuizType = quiz;
        // The requests go straight to getBestPos, which leaves the lists alone, so a new move
        // shows as a longer list.
        const std::size_t before = moves().size();
        {
            // The whole time passes before even the root has its candidates.
            const NodeTableLock lock;
            table.clear();
            ai.getBestPos(0, true, middleGame, listener());
            engine::Clock::advance(seconds);
        }
        ASSERT_TRUE(waitUntil([&] { return moves().size() > before; }));
        EXPECT_TRUE(middleGame.isPlayable(moves().back().pos));
        // Depth 0 shows that no stage of the search was completed, and still the move has to be
        // playable.
        EXPECT_EQ(moves().back().depth, 0);
    }

    state._nGameType = TGAME_AI;
    state._nGameAiLevel = 2;
    // An ordinary request afterwards reaches depth 4, so the time that ran out has not been
    // carried over into it.
    EXPECT_EQ(ask(lab::middleGames().back()).depth, 4);
}

// Once its patience has run out, the free board goes no deeper than depth 5; a game goes on to its full
// depth.
TEST_F(ComputerPlayer, PastItsPatienceTheFreeBoardSearchesNoDeeperThanFive) {
    table.setNodeBudget(ENDLESS);
    state._nGameAiLevel = 4;
    for (const auto& [game, depth] : {std::pair{TGAME_FREE_BOARD, 5}, {TGAME_AI, 6}}) {
        state._nGameType = game;
        // Otherwise the second search would find the nodes of the first.
        table.clear();
        SearchTimer timer;
        SearchSession session(timer);
        kivoNode& root = *table.getNode(middleGame, false);
        // Passes a time two seconds back, so the patience is used up from the outset. Both
        // searches ask for depth 6, and the free board's stops at 5.
        TreeSearch(session, root, engine::Clock::now() - 2, [] {}).searchTree(root, 6, ENDLESS, false);
        EXPECT_EQ(kivoMiniMaxAI::_nSearchDepth, depth) << game;
    }
}

// In a game the nodes left from earlier moves must add little to the next search's, whose budget is a guard
// far above what it makes; what a search's own earlier stages made is kept for its later ones.
TEST_F(ComputerPlayer, BeforeASearchTheGamesBudgetKeepsFewNodesAndAnyOtherHalfOfIt) {
    constexpr int kMade = kivoNodeHashMgr::NODES_KEPT_BETWEEN_SEARCHES + 1000;
    // Zero for all that was made.
    const struct {
        int budget;
        int afterALaterStage;
        int beforeASearch;
    } cases[] = {
        {kivoNodeHashMgr::DEFAULT_NODE_BUDGET, 0, kivoNodeHashMgr::NODES_KEPT_BETWEEN_SEARCHES},
        {30'000, 15'000, 15'000},
    };
    for (const auto& [budget, afterALaterStage, beforeASearch] : cases) {
        table.setNodeBudget(budget);
        table.clear();
        // Held throughout, as the node pointers gathered below must stay valid while the tree
        // grows.
        const NodeTableLock lock;
        kivoNode& root = *table.getNode(middleGame, false);
        root.getCandidate();
        // More nodes than either keeps, made level by level.
        std::vector<kivoNode*> level{&root};
        while (table.size() < kMade) {
            std::vector<kivoNode*> next;
            for (kivoNode* node : level) {
                for (POS move : node->getSortedCandidates()) {
                    if (kivoNode* child = table.getNode(node, move)) next.push_back(child);
                    if (table.size() >= kMade) break;
                }
            }
            level = std::move(next);
        }
        // Read from the table because it can exceed kMade: the inner break leaves one node's
        // moves, and each node left in the level may still add a child first.
        const int made = table.size();
        table.makeRoom(&root, false);
        EXPECT_EQ(table.size(), afterALaterStage == 0 ? made : afterALaterStage) << budget;
        // For the smaller budget the first call has already cut the table to 15,000, and this one
        // leaves it there. For the default budget it is this call that thins the table.
        table.makeRoom(&root, true);
        EXPECT_EQ(table.size(), beforeASearch) << budget;
        // The root's own address must survive both calls, since the search goes on using it.
        EXPECT_EQ(table.getNode(middleGame, true), &root);
    }
}

// The stages of a move's search share one `TreeSearch`: the first thins the table to what a game keeps, and
// the later ones keep everything within half the budget.
TEST_F(ComputerPlayer, OnlyTheFirstStageOfAMovesSearchThinsTheTable) {
    constexpr int kKept = kivoNodeHashMgr::NODES_KEPT_BETWEEN_SEARCHES;
    table.setNodeBudget(kivoNodeHashMgr::DEFAULT_NODE_BUDGET);
    enum class Stage { Tree, Child };
    const struct {
        const char* search;
        std::vector<Stage> stages;
    } cases[] = {
        {"without a pre-pass", {Stage::Tree, Stage::Tree}},
        // The pre-pass searches the children of the last candidates, one stage each, before the main search.
        {"with a pre-pass", {Stage::Child, Stage::Child, Stage::Tree}},
    };
    for (const auto& [name, stages] : cases) {
        table.clear();
        kivoNode& root = *table.getNode(middleGame, false);
        root.getCandidate();
        const POS lastCandidate = root.getRawCandidates().back();
        SearchTimer timer;
        SearchSession session(timer);
        // Made once for all the stages. A new one for each stage would count as a new search and
        // thin the table again.
        TreeSearch search(session, root, engine::Clock::now(), [] {});
        // What the table held before the stage, less what the stage freed.
        const auto keptBy = [&](Stage stage) {
            // With kKept nodes left by the thinning and n made by the search, the table ends at
            // kKept + n; taking off the n created gives back kKept.
            const std::int64_t created = table.getCreatedCount();
            if (stage == Stage::Tree) {
                search.searchTree(root, 2, ENDLESS, false);
            } else {
                search.searchChild(root, lastCandidate, 2, ENDLESS);
            }
            return table.size() - static_cast<int>(table.getCreatedCount() - created);
        };

        for (std::size_t index = 0; index < stages.size(); ++index) {
            // Filled up again before each stage, so that a second thinning would show as a loss
            // from at least 2 * kKept nodes.
            const int held = fill(2 * kKept);
            ASSERT_GE(held, 2 * kKept);
            EXPECT_EQ(keptBy(stages[index]), index == 0 ? kKept : held) << name << ", stage " << index;
        }
        EXPECT_EQ(table.getNode(middleGame, true), &root) << name;
    }
}

TEST_F(ComputerPlayer, AStageHasTheNamedTimerWhoseLateCallEndsNoOther) {
    bool otherFired = false;
    // Has the name that the search's timer uses, so starting that one replaces this one before its
    // half second is up.
    zumbraTimer::startTimer("AI_TIMEOUT", 0.5, false, [&] { otherFired = true; });
    SearchTimer timer;
    timer.startTimer(1);
    engine::Clock::advance(1);  // The timer has fired, and its task waits for the main thread.
    // Known as soon as the clock has passed the limit, before the posted task has run.
    EXPECT_TRUE(timer.hasRunOut());

    timer.startTimer(1);
    // Runs the late task of the first period, which must not mark the period just begun as run
    // out.
    runPosted();
    EXPECT_FALSE(otherFired);
    EXPECT_FALSE(timer.hasRunOut());

    timer.stopTimer();
    advance(2);
    EXPECT_FALSE(timer.hasRunOut());
}

TEST_F(ComputerPlayer, ATimeOutInMidSearchStillGivesAMove) {
    table.setNodeBudget(ENDLESS);
    start(middleGame);
    // With the timer stopped, the search itself has to notice that the clock has moved on by ten
    // seconds.
    ai.stopTimer();
    engine::Clock::advance(10);
    finish();
    EXPECT_TRUE(middleGame.isPlayable(moves().at(0).pos));
}

// The lab counts these to show that the budget is only a guard.
TEST_F(ComputerPlayer, TellsWhetherTheBudgetTheClockAProofOrTheDepthEndedItsSearch) {
    ask(middleGame);
    EXPECT_EQ(ai.getSearchEnd(), SearchEnd::Budget);

    table.setNodeBudget(ENDLESS);
    table.clear();
    const Reply shallow = ask(middleGame, 2);
    // Even at depth 2 the search may prove a result, which shows as a positive step count;
    // otherwise the depth it was given is what ended it.
    EXPECT_EQ(ai.getSearchEnd(), shallow.steps > 0 ? SearchEnd::Proven : SearchEnd::LevelRule);

    // Drops the depth of 2 that ask() left in the options, which would end the search before the
    // clock could.
    ai.setOptions({.holdsMove = false});
    start(middleGame);
    ai.stopTimer();
    engine::Clock::advance(10);
    finish();
    EXPECT_EQ(ai.getSearchEnd(), SearchEnd::Clock);

    for (const auto& [board, plies] : lab::generateWonPositions(2, 7)) {
        table.clear();
        ask(board);
        EXPECT_EQ(ai.getSearchEnd(), SearchEnd::Proven);
    }
}

// White's two open threes win against any move of black's. Once an earlier pass has proven that b holds out
// for 12 plies, b has left the moves to search; a, the last, loses sooner, and the node must still answer b.
TEST_F(ComputerPlayer, KeepsTheLongestDefenceOfALostPositionThatAnEarlierPassProved) {
    table.setNodeBudget(ENDLESS);
    const Diagram diagram(".aOOOb....O / .........O / .........O");
    const NodeTableLock lock;
    kivoNode& root = *table.getNode(diagram.board, false);
    root.getCandidate();
    ASSERT_EQ(setOf(root.getSortedCandidates()), diagram.points("ab"));
    // Stands in for the earlier pass: b is recorded as a loss in 12 and then taken off the moves
    // to search, which leaves a alone.
    root.addOData({12, diagram['b']});
    root.removeCandiFromLosePos(diagram['b']);

    SearchTimer timer;
    SearchSession session(timer);
    const SSearchResult result =
        TreeSearch(session, root, engine::Clock::now(), [] {}).searchTree(root, 4, ENDLESS, false);
    EXPECT_TRUE(root.getBook().isLosePos(diagram['a']));
    // A result drawn only from the moves searched in this pass would give a and its shorter loss.
    // The recorded loss of b has to be compared as well, and the longer defence wins.
    EXPECT_EQ(result.finishSteps, 12);
    EXPECT_EQ(result.move(), diagram['b']);
    EXPECT_EQ(root.getFinishSteps(), 12);
}

TEST_F(ComputerPlayer, PlaysWhereNothingScoresAndIsSilentOnAFullBoard) {
    // Pairs of columns in alternating colours: no line holds more than two in a row.
    std::array<PointList, 2> stones;
    for (int i = 0; i < POINT_COUNT; ++i) {
        const POS pos{i % BOARD_SIZE, i / BOARD_SIZE};
        // In row 0 the columns 0 and 1 go to the first list and 2 and 3 to the second; in row 1 it
        // is the other way round.
        stones[(pos.x / 2 + pos.y) % 2].push_back(pos);
    }
    kivoBoard board;
    // Takes stones from the two lists in turn, as the colours move, and leaves a single point, the
    // last of the first list.
    for (int i = 0; i < POINT_COUNT - 1; ++i) ASSERT_TRUE(board.putDol(stones[i % 2].take(0)));

    for (int level : {0, 6}) {
        state._nGameAiLevel = level;
        table.clear();
        // With one empty point left there is a single legal answer, whatever the level.
        EXPECT_EQ(ask(board).pos, stones[0].front());
    }
    // Fills the last point. The request still gives its notice, which start() waits for, but there
    // is no move to send.
    board.putDol(stones[0].front());
    start(board);
    finish();
    EXPECT_TRUE(moves().empty());
}

TEST_F(ComputerPlayer, OneThatWasNeverAskedDisturbsNothing) {
    table.setNodeBudget(ENDLESS);
    start(middleGame);
    {
        // In a block of its own so that its destruction, too, happens while the other player is
        // searching. Neither that nor its break may touch the flags shared by the class.
        kivoMiniMaxAI picture;
        EXPECT_TRUE(picture.IsKilled());
        picture.thinkingBreak();
    }
    EXPECT_TRUE(kivoMiniMaxAI::_bThinking);
    EXPECT_FALSE(kivoMiniMaxAI::_bThinkUserBreak);

    state._nGameAiLevel = 0;
    start(boardOf("7788"));
    finish();
    // This time the other player has finished and is holding its move back; the break of a player
    // with no request must not withdraw it.
    kivoMiniMaxAI().thinkingBreak();
    advance(2);
    EXPECT_EQ(moves().size(), 1u);
}

TEST_F(ComputerPlayer, TheLockPausesASearchAndClearingTheTableEndsIt) {
    table.setNodeBudget(ENDLESS);
    start(middleGame);
    std::int64_t created = 0;
    {
        const NodeTableLock lock;
        created = table.getCreatedCount();
        EXPECT_NE(table.getNode(middleGame, true), nullptr);
        // The count is read twice under the lock: the paused search has made nothing in between,
        // and neither has the lookup.
        EXPECT_EQ(table.getCreatedCount(), created);
    }
    EXPECT_TRUE(waitUntil([&] {
        // Taken anew for each look and released in between, so that the search can go on.
        const NodeTableLock lock;
        return table.getCreatedCount() > created;
    }));

    table.clear();
    // Checked at once, without waiting: clear() returns when the search has already stopped.
    EXPECT_FALSE(kivoMiniMaxAI::_bThinking);
    // Goes past the longest hold and the time limit of a game, so a move that was still on its way
    // would have arrived.
    advance(11);
    EXPECT_TRUE(moves().empty());
}

TEST_F(ComputerPlayer, OnTheFreeBoardAWinEntersTheWinnersMovesIntoTheBook) {
    state._nGameType = TGAME_FREE_BOARD;
    const kivoBoard won = boardOf("7700870e97e06aee5b2cc22b");
    EXPECT_EQ(ask(won).steps, 3);

    boardDBData record;
    // The first four stones of the won game. The fifth is at {9, 7}, played by the side that wins,
    // so it should now be a best move here.
    record.init(boardOf("7700870e"), true);
    EXPECT_TRUE(record.getBestPosSet().contains({9, 7}));

    state._nGameType = TGAME_AI;
    // Without the nodes of the search above, the answer has to come from the book. It is {8, 7} as
    // in the won game, or its mirror image {7, 8}, since both stones lie on the diagonal.
    table.clear();
    EXPECT_THAT(ask(boardOf("7700"), 0).pos, testing::AnyOf(POS(8, 7), POS(7, 8)));
}

// Mixes the operations at random to upset the threads and the shared table. Apart from the check
// in the callback, it passes by coming to its end.
TEST_F(ComputerPlayer, SurvivesRequestsBreaksUndosAndDestructionInAnyOrder) {
    std::array<std::unique_ptr<kivoMiniMaxAI>, 2> players;
    kivoBoard board = middleGame;
    for (int step = 0; step < 400; ++step) {
        // The comparison serves as the index, so the second player is used about one time in four.
        std::unique_ptr<kivoMiniMaxAI>& player = players[engine::Random::below(4) == 0];
        // Replaces a player that an earlier step destroyed, possibly in the middle of its search.
        if (!player) player = std::make_unique<kivoMiniMaxAI>();
        switch (engine::Random::below(10)) {
            case 0: player.reset(); break;
            case 1: player->thinkingBreak(); break;
            case 2: board.undo(engine::Random::below(3)); break;
            case 3: board.putDol(lab::casualMove(board)); break;
            case 4: advance(0.3); break;
            case 5: state._nGameAiLevel = engine::Random::between(3, 6); break;
            // The cast to void gives both branches of the conditional the same type.
            case 6: step % 5 == 0 ? table.clearInBackground() : void(table.getNode(board, false)); break;
            case 7: {
                const NodeTableLock lock;
                // The node may have been cleared away by now, so it is looked up under the lock
                // and tested before use.
                if (kivoNode* node = table.getNode(board, true)) node->getBook().getMinWinPosInfo();
                kivoNode(board).getCandidate();
                break;
            }
            default:
                // The callback keeps its own copy of the board, because the loop goes on changing
                // it while the search runs; the move is judged on the position that was asked
                // about.
                player->getBestPos(0, true, board, [board](POS pos, int, TDOLTYPE, int depth) {
                    EXPECT_TRUE(depth < 0 || board.isPlayable(pos));
                });
        }
        if (lab::isOver(board)) board = middleGame;
        // A real pause of varying length, so that the next step meets the search thread at
        // different points of its work.
        std::this_thread::sleep_for(std::chrono::microseconds(engine::Random::below(1500)));
    }
}

}  // namespace
