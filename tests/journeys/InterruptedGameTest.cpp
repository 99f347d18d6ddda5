/*
 * Interrupts games against the computer at chosen moments and checks that nothing left over from
 * one reaches the next. The method reach opens a game and returns while its timer, search or
 * animation is still pending; the parameterised test then interrupts it and starts a second game,
 * which must be playable. Timers follow the Clock and posted tasks wait for the Scheduler, so the
 * order in which these are run decides what is still on its way.
 */
#include "board_ai/search/kivoNodeHashMgr.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "game/board/clippingBoard.h"
#include "game/overlays/gameStartAniLayer.h"
#include "game/startup/mainScene.h"
#include "support/game/PlayTest.h"

using namespace KIVO;

namespace {

enum class Moment {
    OpeningAnimation,
    FirstStoneDue,
    Searching,
    MoveHeldBack,
    MoveOnItsWay,
    ResultBanner,
    Reward
};
// Leave goes to the menu, Replace starts the next game right over the old one, Background
// minimises the window for a while, and Quit restarts the program.
enum class Interruption { Leave, Replace, Background, Quit };

class InterruptedGame : public PlayTest {
protected:
    static constexpr int kExpert = AI_LEVEL_COUNT - 1;

    void openScene(int level) {
        gameManager().AiLevel = level;
        startGame(TGAME_AI);
    }

    void waitForTheEmptyBoard() {
        // Once the animation layer is gone, the computer's first stone is due but not yet on the
        // board.
        ASSERT_TRUE(driver->advanceUntil([this] { return !driver->find<gameStartAniLayer>(); }));
    }

    /// Leaves the strongest level in a search that only the clock would end.
    void startLongSearch() {
        openScene(kExpert);
        waitForMyTurn();
        playOn(players::stubborn, [] { return board().getDolCnt() >= 5; });
        // Set after the opening moves, so only the search that the next line starts gets this
        // budget. Nothing waits for that search to end.
        kivoNodeHashMgr::getInstance()->setNodeBudget(kivoNodeHashMgr::DEFAULT_NODE_BUDGET);
        put(players::stubborn(board()));
    }

    // Each branch returns as soon as its moment is reached. Searching needs a game at the highest
    // level, while the other moments share one course at level 0.
    void reach(Moment moment) {
        if (moment == Moment::Searching) return startLongSearch();
        openScene(0);
        if (moment == Moment::OpeningAnimation) return advance(0.3);
        if (moment == Moment::FirstStoneDue) return waitForTheEmptyBoard();
        waitForMyTurn();
        put({8, 8});
        waitForSearch();
        if (moment == Moment::MoveHeldBack) return;
        if (moment == Moment::MoveOnItsWay) {
            // Fires the timer, whose task then posts the reply.
            engine::Clock::advance(2);
            engine::Scheduler::main().runPosted();
            return;
        }
        // Giving up leads straight to the banner without playing the game out. The reward comes
        // later, together with the result buttons.
        scene().giveup();
        advance(0.3);
        if (moment == Moment::Reward) waitForResultButtons();
    }
};

class InterruptedGameAt : public InterruptedGame,
                          public testing::WithParamInterface<std::tuple<Moment, Interruption>> {};

TEST_P(InterruptedGameAt, LeavesAGameThatCanBePlayed) {
    const auto [moment, interruption] = GetParam();
    start();
    reach(moment);
    switch (interruption) {
        case Interruption::Leave:
            driver->director().show(mainScene::createScene());
            waitForMenu();
            advance(3);
            break;
        case Interruption::Background:
            driver->minimize();
            // Time jumps while the window is minimised, so timers come due in the background.
            engine::Clock::advance(60);
            driver->restore();
            advance(0.1);
            break;
        case Interruption::Quit: restart(); break;
        // Nothing to do here, since startGame below replaces the running game itself.
        case Interruption::Replace: break;
    }

    // The old scene lives on for the rest of this frame, with whatever is on its way to it.
    gameManager().AiLevel = 0;
    // Some moments lie after a finished game. Emptying the record lets the new game begin alike in
    // each case, with the computer in the centre.
    gameManager().aiGameData[0] = {};
    gameManager().startGame(TGAME_AI);
    runPosted();
    waitForMyTurn();
    // A late move from the old game would show up here as a second stone.
    ASSERT_EQ(board().getMoves(), std::vector{CENTER_POS});
    playMove({6, 6});
    // The computer's first stone, the move just played and the reply make three.
    EXPECT_EQ(board().getDolCnt(), 3);
    EXPECT_FALSE(scene().isGameOver());
}

// Seven moments times four interruptions give 28 games.
INSTANTIATE_TEST_SUITE_P(Moments, InterruptedGameAt,
                         testing::Combine(testing::Values(Moment::OpeningAnimation, Moment::FirstStoneDue,
                                                          Moment::Searching, Moment::MoveHeldBack,
                                                          Moment::MoveOnItsWay, Moment::ResultBanner,
                                                          Moment::Reward),
                                          testing::Values(Interruption::Leave, Interruption::Replace,
                                                          Interruption::Background, Interruption::Quit)));

TEST_F(InterruptedGame, NoStoneArrivesInAGameThatHasEnded) {
    start();
    for (Moment moment :
         {Moment::OpeningAnimation, Moment::FirstStoneDue, Moment::MoveHeldBack, Moment::MoveOnItsWay}) {
        // The trace gives the moment as a number, so 3 stands for MoveHeldBack.
        SCOPED_TRACE(static_cast<int>(moment));
        reach(moment);
        const int stones = board().getDolCnt();
        scene().cancel();
        // Leaves time for the pending stone to arrive, if cancelling had not stopped it.
        advance(6);
        EXPECT_EQ(board().getDolCnt(), stones);
        EXPECT_NE(gameManager()._nWinDolType, PlayState::NO_WINNER);
    }
}

TEST_F(InterruptedGame, ABoardPictureDisturbsNothing) {
    start();
    reach(Moment::MoveHeldBack);
    advance(0.3);
    const engine::Point offset = area().offset();
    clearSounds();

    // The pictured record ends with a black five from A1 to A5. Drawing it must not win the
    // running game, scroll its board or make a sound.
    clippingBoard::create({200, 170}, recordOf("A1 O1 A2 O2 A3 O3 A4 O4 A5"));
    advance(0.3);
    EXPECT_FALSE(heard("fx_putdol"));
    EXPECT_EQ(area().offset(), offset);
    EXPECT_EQ(gameManager()._nWinDolType, PlayState::NO_WINNER);
    waitForMyTurn();
    EXPECT_EQ(board().getDolCnt(), 3);
}

}  // namespace
