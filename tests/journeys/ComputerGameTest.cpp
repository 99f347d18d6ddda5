/*
 * Plays whole games against the computer, with scripted players choosing the moves for the human
 * side. begin() starts a game in the wanted colour, playOn() runs until the game ends or a
 * condition holds, and expectEnd() checks the result, the sound, the texts, the zoom and the saved
 * record. Other tests stop midway to try the clock, the menu, rewinding, refused points and the
 * zoom slider.
 */
#include <gmock/gmock.h>

#include "game/board/scaleControl.h"
#include "game/data/moreDataMgr.h"
#include "game/startup/mainScene.h"
#include "support/game/PlayTest.h"
#include "ui_toolkit/Texts.h"

using namespace GAMERESULT;
using namespace KIVO;

namespace {

class ComputerGame : public PlayTest {
protected:
    void begin(TDOLTYPE myColour, int level = 0) {
        start();
        // Black needs an extra step before the game starts, since a first game otherwise gives the
        // player white.
        if (myColour == DOL_BLACK) takeBlack(level);
        startComputerGame(level);
        ASSERT_EQ(gameManager()._nMyDolType, myColour);
    }

    // Counts pairs, a move of each side. With one stone on the board and a count of 2, the goal is
    // 1 + 2 * 2 = 5 stones.
    void playMoves(int count) {
        const int goal = board().getDolCnt() + 2 * count;
        playOn(players::stubborn, [goal] { return board().getDolCnt() >= goal; });
    }

    static const moreDataMgr::GiboList& records() { return moreDataMgr::getInstance()->getGiboList(); }

    /// Checks all that a finished game shows and leaves behind.
    void expectEnd(TRESULT result, const char* textKey, const std::string& sound) {
        ASSERT_EQ(scene().getMyResult(), result) << board().getGiboData();
        EXPECT_TRUE(heard(sound));
        waitForResultButtons();
        EXPECT_TRUE(seesKey(textKey));
        EXPECT_EQ(area().zoom(), 1);
        EXPECT_EQ(gameManager().BoardScale, GameManager::DEFAULT_BOARD_SCALE);
        // A cancelled game leaves no record and earns no points, so the checks below hold only for
        // games that were decided or drawn.
        if (result == TRESULT_CANCEL) return;
        ASSERT_EQ(records().size(), 1u);
        EXPECT_EQ(records().back().ort, result);
        EXPECT_EQ(records().back().od, board().getGiboData());
        EXPECT_EQ(records().back().mb, gameManager()._nMyDolType == DOL_BLACK);
        EXPECT_GE(gameManager().itemPoint, 1u);
    }
};

TEST_F(ComputerGame, AWinAsWhite) {
    begin(DOL_WHITE);
    // The computer has black here and opens in the centre before the player's first move.
    EXPECT_EQ(board().getMoves(), std::vector{CENTER_POS});
    playOn(players::strong);
    expectEnd(TRESULT_WIN, "GAME_RESULT_WIN", "fx_game_win");
    EXPECT_TRUE(heard("fx_putdol"));
    EXPECT_EQ(board().getWinner(), DOL_WHITE);
}

TEST_F(ComputerGame, AWinAsBlackRaisesTheRatingAndARestartKeepsEverything) {
    constexpr int kLevel = 1;
    begin(DOL_BLACK, kLevel);
    playOn(players::strong);
    const int gain =
        GameManager::getAddRate(1, userGameData::INITIAL_RATING, getAiLevelInfo(kLevel).aiRating);
    // Ratings are kept in tenths: a gain of 25 would be shown as +2.5.
    EXPECT_TRUE(driver->sees(StrUtil::format("%s +%.1f", localized("Rating"), gain / 10.0)));
    expectEnd(TRESULT_WIN, "GAME_RESULT_WIN", "fx_game_win");
    const std::string moves = board().getGiboData();
    tapButton(woodTextButton::EXIT);
    waitForMenu();

    restart();
    EXPECT_EQ(gameManager().AiLevel, kLevel);
    EXPECT_EQ(gameManager().MyOnlineGameData.rating, userGameData::INITIAL_RATING + gain);
    // One point for each whole rating point, at most 50. A gain of 137 tenths would earn 13.
    EXPECT_EQ(gameManager().itemPoint, std::min(gain / 10, 50));
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records().back().od, moves);
    EXPECT_EQ(records().back().ail, kLevel);
    EXPECT_EQ(records().back().or_, getAiLevelInfo(kLevel).aiRating);
    // The record holds the rating from before the game, without the gain.
    EXPECT_EQ(records().back().mr, userGameData::INITIAL_RATING);
}

TEST_F(ComputerGame, ALossIsAnnouncedFirstAndTheRematchSwapsColours) {
    begin(DOL_WHITE);
    // Stops as soon as the announcement is visible, while the game is still running. The second
    // playOn() carries it to the real end, where the announcement must be gone.
    playOn(players::careless, [this] { return seesKey("Black Wins"); });
    ASSERT_FALSE(scene().isGameOver());
    playOn(players::careless);
    expectEnd(TRESULT_LOSE, "GAME_RESULT_LOSE", "fx_game_lose");
    EXPECT_FALSE(seesKey("Black Wins"));
    EXPECT_EQ(gameManager().itemPoint, 1u);
    EXPECT_EQ(gameManager().MyOnlineGameData.rating, userGameData::INITIAL_RATING);

    tapButton(woodTextButton::REMATCH);
    ASSERT_TRUE(driver->advanceUntil([] { return !scene().isGameOver(); }));
    waitForMyTurn();
    EXPECT_EQ(gameManager()._nMyDolType, DOL_BLACK);
    playMove(CENTER_POS);
    // The player's stone and the computer's answer.
    EXPECT_EQ(board().getDolCnt(), 2);
}

TEST_F(ComputerGame, MyTimeRunsOut) {
    begin(DOL_WHITE);
    // The warning must come between 19 and 24 seconds, and the loss by 25.5.
    advance(19);
    EXPECT_FALSE(heard("fx_timeout"));
    advance(5);
    EXPECT_TRUE(heard("fx_timeout"));
    EXPECT_FALSE(scene().isGameOver());
    advance(1.5);
    expectEnd(TRESULT_LOSE, "GAME_RESULT_LOSE", "fx_game_lose");
}

TEST_F(ComputerGame, InTheBackgroundTheClockAndTheMusicWait) {
    begin(DOL_WHITE);
    driver->minimize();
    // Longer than the 25.5 seconds that lose the game in the test above, so a clock that kept
    // running would end it.
    advance(30);
    EXPECT_FALSE(isMusicPlaying());
    driver->restore();
    advance(1);
    EXPECT_TRUE(isMusicPlaying());
    EXPECT_FALSE(scene().isGameOver());
}

TEST_F(ComputerGame, ResigningLosesOnce) {
    begin(DOL_WHITE);
    playMoves(2);
    tapInMenu(woodTextButton::RESIGN);
    // The first tap makes the button go away. After the back key it is tapped once more, and
    // expectEnd() still allows just one record.
    EXPECT_FALSE(findButton(woodTextButton::RESIGN));
    driver->back();
    tapButton(woodTextButton::RESIGN);
    expectEnd(TRESULT_LOSE, "GAME_RESULT_LOSE", "fx_game_lose");
}

TEST_F(ComputerGame, CancellingEarlyLeavesNoTrace) {
    begin(DOL_WHITE);
    // One pair of moves is early enough to cancel. The test above plays two pairs and resigns.
    playMoves(1);
    tapInMenu(woodTextButton::CANCEL);
    expectEnd(TRESULT_CANCEL, "GAME_RESULT_CANCEL", "fx_game_cencel");
    // Checked here because expectEnd() returns early for a cancelled game.
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(gameManager().itemPoint, 0u);
    EXPECT_EQ(gameManager().aiGameData[0].getTotalCnt(), 0u);
}

TEST_F(ComputerGame, ARewindTakesBackBothMoves) {
    begin(DOL_BLACK);
    playMove(CENTER_POS);
    // Holds two stones, the player's and the computer's answer. The next pair makes four, and the
    // rewind must return to exactly these two.
    const std::string before = board().getGiboData();
    playMoves(1);
    // Forgets the sounds of the moves so far, which would otherwise fail the check after the
    // rewind.
    clearSounds();
    tapButton(badgeButton::UNDO);
    advance(5);
    EXPECT_FALSE(heard("fx_putdol")) << "the stones that stay are not put again aloud";
    EXPECT_EQ(board().getGiboData(), before);
    EXPECT_EQ(gameManager().itemUndo, 9u);
    playMoves(1);
    EXPECT_EQ(board().getDolCnt(), 4);
}

TEST_F(ComputerGame, AForbiddenPointIsRefusedAloudAndAStoneSilently) {
    begin(DOL_BLACK);
    // Tries every point on a copy and returns the first move that creates a forbidden point for
    // black, or a strong move if there is none. The copy gets an empty listener so that trial
    // stones are not reported to the scene. putDol() returns false for a point it refuses, which
    // skips it.
    const Player towardsAMark = [](const kivoBoard& position) {
        for (int code = 0; code < CODE_COUNT; ++code) {
            kivoBoard after = position;
            after.setListener({});
            const POS pos = POS::fromCode(code);
            if (!pos.isInvalid() && after.putDol(pos) && !after.getBlackXList().empty()) return pos;
        }
        return players::strong(position);
    };
    playOn(towardsAMark, [] { return !board().getBlackXList().empty(); });
    ASSERT_FALSE(scene().isGameOver());
    const int stones = board().getDolCnt();

    // The occupied point has to come first: once the forbidden point has made its sound, silence
    // could no longer be checked.
    put(board().getLastPos());
    EXPECT_FALSE(heard("fx_not_input"));
    put(*board().getBlackXList().begin());
    EXPECT_TRUE(heard("fx_not_input"));
    EXPECT_TRUE(driver->findFrame("stone_x"));
    EXPECT_EQ(board().getDolCnt(), stones);
}

TEST_F(ComputerGame, TheHundredAndFiftiethStoneDraws) {
    begin(DOL_WHITE);
    // Without a stop condition this runs to the end of the game. Black moves first, so the 150th
    // stone is white's, the player's own.
    playOn(players::stubborn);
    EXPECT_EQ(board().getDolCnt(), 150);
    expectEnd(TRESULT_DRAW, "GAME_RESULT_DRAW", "fx_game_cencel");
}

TEST_F(ComputerGame, TheSliderZoomsAndTheZoomIsKept) {
    begin(DOL_WHITE);
    driver->back();
    const engine::Rect slider = driver->find<scaleControl>()->worldBounds();
    // Dragging to the right edge asks for the largest zoom, 1.8. The game is left unfinished,
    // because a finished one sets the zoom back to its default.
    driver->drag(slider.center(), {slider.right(), slider.center().y});
    EXPECT_FLOAT_EQ(area().zoom(), 1.8f);
    driver->back();
    EXPECT_FALSE(driver->find<scaleControl>());
    restart();
    EXPECT_NEAR(gameManager().BoardScale, 1.8, 1e-6);
}

}  // namespace
