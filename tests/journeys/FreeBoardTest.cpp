/*
 * Drives the free board, where the test puts the stones of both colours and a background search
 * marks the position. Each test begins with open or start, acts through taps or direct calls, and
 * then polls with advanceUntil where the result needs time to arrive. The board, the game state
 * and the search's node table are global, so a test reads them directly, and it holds
 * NodeTableLock while it looks into the table.
 */
#include "_common/text/StrUtil.h"
#include "board_ai/search/kivoMiniMaxAI.h"
#include "board_ai/search/kivoNodeHashMgr.h"
#include "game/startup/mainScene.h"
#include "support/game/PlayTest.h"

using namespace KIVO;

namespace {

class FreeBoard : public PlayTest {
protected:
    // Comparing the moves at the end shows at once if a stone was refused, before a search runs on
    // the wrong position.
    void open(std::string_view moves) {
        start();
        startGame(TGAME_FREE_BOARD);
        for (POS pos : points(moves)) put(pos);
        ASSERT_EQ(board().getMoves(), points(moves));
    }

    // The lock lasts until the count has been read, as a search may be adding nodes meanwhile.
    static std::int64_t nodesMade() {
        const NodeTableLock lock;
        return kivoNodeHashMgr::getInstance()->getCreatedCount();
    }
};

// Black wins with I8 or J9 and the like; white's stones are out of play.
constexpr std::string_view kBlackWins = "H8 A1 I8 O1 H9 A15";
// Black has H8 and H10, white has H9 and I9, so neither side has more than two in a row.
constexpr std::string_view kQuiet = "H8 H9 H10 I9";

TEST_F(FreeBoard, TheAnalysisShowsAWin) {
    open(kBlackWins);
    ASSERT_TRUE(driver->advanceUntil(
        [this] { return seesKey("Black Wins") && !marks(badukBoard::Z_WIN_LOSE).empty(); }, 40));
    EXPECT_TRUE(findButton(badgeButton::SEARCH));

    tapButton(badgeButton::CLEAR);
    EXPECT_EQ(board().getDolCnt(), 0);
    EXPECT_TRUE(marks(badukBoard::Z_WIN_LOSE).empty());
    EXPECT_TRUE(marks(badukBoard::Z_CANDIDATE).empty());
}

TEST_F(FreeBoard, TheWinSearchFindsAWinFromAnEmptyTable) {
    open(kBlackWins);
    tapButton(badgeButton::STOP);
    // The analysis is stopped before the table is emptied, so the search started below has no
    // stored nodes to draw on.
    kivoNodeHashMgr::getInstance()->clear();
    view().searchWinPosInFreeBoardS();
    ASSERT_TRUE(driver->advanceUntil([] { return !gameManager()._bAiThinking; }, 40));
    EXPECT_TRUE(seesKey("Black Wins"));
    EXPECT_FALSE(marks(badukBoard::Z_WIN_LOSE).empty());
}

TEST_F(FreeBoard, TheWinSearchFollowsAnOpenAnalysisUntilItIsStopped) {
    open(kQuiet);
    ASSERT_TRUE(driver->advanceUntil([] { return !marks(badukBoard::Z_AI_CURSOR).empty(); }, 40));
    advance(1);
    EXPECT_TRUE(gameManager()._bAiThinking);
    EXPECT_FALSE(marks(badukBoard::Z_CANDIDATE).empty());

    tapButton(badgeButton::STOP);
    // Sampled after the stop. Any node made during the next two steps of time would give away a
    // search that still runs.
    const std::int64_t nodes = nodesMade();
    advance(2);
    EXPECT_EQ(nodesMade(), nodes);
    EXPECT_TRUE(marks(badukBoard::Z_THINKING).empty());
    tapButton(badgeButton::SEARCH);
    EXPECT_TRUE(findButton(badgeButton::STOP));
}

TEST_F(FreeBoard, TheWinSearchEndsAtItsLastLevel) {
    start();
    // Nothing follows a five, so the walk finds no frontier however deep it looks.
    const kivoBoard finished = boardOf("H8 A1 H9 A3 H10 A5 H11 A7 H12");
    // The walk gets its position directly, so no game is opened, and the callback drops its points
    // because only the outcome counts.
    EXPECT_EQ(WinSearchWalk().step(finished, [](POS) {}), WinSearchWalk::Outcome::Exhausted);
}

TEST_F(FreeBoard, AFiveLocksTheBoardUntilItIsTakenBack) {
    open("H8 A1 H9 A3 H10 A5 H11 A7 H12");
    EXPECT_TRUE(seesKey("Black Wins"));
    // There is nothing to analyse, and no search to stop.
    ASSERT_TRUE(findButton(badgeButton::SEARCH));
    EXPECT_FALSE(findButton(badgeButton::SEARCH)->isEnabled());
    EXPECT_FALSE(findButton(badgeButton::STOP));
    // Refused, so the count stays at the nine stones of the opening. The same point is accepted
    // after the undo, which shows that the win had locked the board and not the point.
    put({0, 8});
    EXPECT_EQ(board().getDolCnt(), 9);
    EXPECT_EQ(gameManager()._nWinDolType, DOL_BLACK);
    tapButton(badgeButton::UNDO2);
    EXPECT_EQ(gameManager()._nWinDolType, PlayState::NO_WINNER);
    put({0, 8});
    EXPECT_EQ(board().getLastPos(), POS(0, 8));
}

TEST_F(FreeBoard, TheBookCanBeEditedWhileItIsSearched) {
    open(kQuiet);
    const POS chosen{6, 8};
    // Looks the node up anew on each call and holds the lock through the whole chain, since the
    // search shares the table.
    const auto isBest = [chosen] {
        const NodeTableLock lock;
        return kivoNodeHashMgr::getInstance()
            ->getNode(board(), true)
            ->getBook()
            .getBestPosSet()
            .contains(chosen);
    };
    tapPoint(chosen);
    area().insBest();
    EXPECT_TRUE(isBest());
    tapPoint(chosen);
    area().rmBest();
    EXPECT_FALSE(isBest());
}

TEST_F(FreeBoard, ThinkingMarksOnTheirWayReachNeitherTheNextBoardNorTheMenu) {
    open(kQuiet);
    const auto thinks = [] { return !marks(badukBoard::Z_THINKING).empty(); };
    ASSERT_TRUE(driver->advanceUntil(thinks, 40));
    startGame(TGAME_FREE_BOARD);
    // Delivers what the old board's search had already posted. None of it may mark the new board.
    runPosted();
    EXPECT_FALSE(thinks());

    for (POS pos : points(kQuiet)) put(pos);
    ASSERT_TRUE(driver->advanceUntil(thinks, 40));
    tapFrame("btn_back");
    EXPECT_TRUE(shows<mainScene>());
    EXPECT_FALSE(driver->findFrame("circle_100"));
}

TEST_F(FreeBoard, TheLastToolDoublesTheSearchTimeFiveTimesAndStartsOver) {
    open("");
    const double limit = getAiLevelInfo(gameManager().AiLevel).timeLimit;
    // With a limit of 5, for example, the taps show 10, 20, 40, 80, 160 and then 5 again.
    for (const int factor : {2, 4, 8, 16, 32, 1}) {
        driver->tapFrame("char_01");
        EXPECT_TRUE(driver->findText(StrUtil::format("%.0f초 타임아웃", factor * limit))) << factor;
    }
    EXPECT_EQ(kivoMiniMaxAI::_nTimeOutIdx, 0);
}

}  // namespace
