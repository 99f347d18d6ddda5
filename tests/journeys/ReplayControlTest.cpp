/*
 * Drives the replay controls over one stored game of six moves: stepping, branching into a
 * variation, and the settings for lock and move numbers. Checks compare the stones on the board
 * with the three labels of the counter, whose colours tell a variation from the record. The game
 * must be stored before the replay starts, as the fixture does.
 */
#include "game/data/moreDataMgr.h"
#include "game/panels/panelUser.h"
#include "online/api/commonSvrMgr.h"
#include "screens/lists/recordHistoryLayer.h"
#include "support/game/PlayTest.h"
#include "ui_toolkit/label/Labels.h"

namespace {

constexpr const char* kMoves = "H8 H9 I8 I9 J8 J9";

class ReplayControl : public PlayTest {
protected:
    void SetUp() override {
        start();
        moreDataMgr::getInstance()->addGameResultAI(
            {.mb = false, .ail = 3, .mr = 11000, .ort = GAMERESULT::TRESULT_WIN, .od = recordOf(kMoves)},
            true);
    }

    void press(const char* name) { driver->tap(driver->findNamed(name)); }

    /// The three texts of the counter, from left to right.
    std::vector<LabelEx*> counter() const {
        // findAll() yields the labels from right to left, hence the reversal. The functions below
        // index 0 to 2 and so need all three.
        std::vector<LabelEx*> labels = driver->findAll<LabelEx>(scene().getBottomPanel());
        std::ranges::reverse(labels);
        return labels;
    }
    // The joined parts read, for instance, "5/6": the current move and the number of moves.
    std::string counterText() const {
        return counter()[0]->text() + counter()[1]->text() + counter()[2]->text();
    }
    // In a variation the first and last parts differ in colour, which is needed where the text
    // alone looks like the record's.
    bool showsVariation() const { return counter()[0]->color() != counter()[2]->color(); }
};

TEST_F(ReplayControl, StepsSilentlyAndStopsAtBothEnds) {
    startGame(TGAME_VIEW);
    driver->screenshot("replay");
    // Levels are stored from 0 and shown from 1, so the stored 3 appears as 4.
    EXPECT_TRUE(driver->sees("[Lv.4] " + gameManager().getAINickName(3)));
    clearSounds();
    // The replay opens at the last move. Forward there stays at 6 and back from the start stays at
    // 0, while the other steps move as expected.
    const std::pair<const char*, int> steps[] = {{"replay.forward", 6}, {"replay.back", 5},
                                                 {"replay.start", 0},   {"replay.back", 0},
                                                 {"replay.forward", 1}, {"replay.end", 6}};
    for (const auto& [key, stones] : steps) {
        press(key);
        EXPECT_EQ(board().getDolCnt(), stones) << key;
        EXPECT_EQ(counterText(), std::to_string(stones) + "/6") << key;
    }
    EXPECT_FALSE(heard("fx_putdol"));
    // The silence of the steps must not be bought by leaving the stone effect switched off.
    EXPECT_TRUE(gameManager()._bPutDolEffect);
}

TEST_F(ReplayControl, AVariationIsMarkedAndForwardReturnsToTheRecord) {
    startGame(TGAME_VIEW);
    press("replay.back");
    press("replay.back");
    // Two steps back leave four stones, and these two make six again. The counter then reads 6/6
    // as at the record's end, and just the colours give the variation away.
    for (const KIVO::POS pos : points("G7 G6")) tapPoint(pos);
    driver->screenshot("replay_variation");
    EXPECT_EQ(counterText(), "6/6");
    EXPECT_TRUE(showsVariation());

    // Forward drops the variation and returns to the fourth move, where it left the record; it
    // does not go on to the fifth.
    press("replay.forward");
    EXPECT_EQ(area().getGiboData(), recordOf("H8 H9 I8 I9"));
    EXPECT_FALSE(showsVariation());
    press("replay.end");
    EXPECT_EQ(area().getGiboData(), recordOf(kMoves));
}

TEST_F(ReplayControl, TheLockAndTheNumbersAreKept) {
    startGame(TGAME_VIEW);
    press("replay.numbers");
    EXPECT_FALSE(gameManager()._bShowOrderNum);
    driver->tapFrame("btn_unlock");
    EXPECT_TRUE(driver->findFrame("btn_lock"));

    // The restart drops what is held in memory, so the hidden numbers and the lock must come from
    // storage.
    restart();
    startGame(TGAME_VIEW);
    EXPECT_FALSE(gameManager()._bShowOrderNum);
    driver->tapFrame("btn_lock");
    EXPECT_FALSE(moreDataMgr::getInstance()->getSelectedGibo()->lk);
    driver->tapFrame("btn_back");
    advance(0.5);
    EXPECT_TRUE(driver->find<recordHistoryLayer>());
}

TEST_F(ReplayControl, AnIndexOutOfRangeLeavesATitleWithOnlyItsWayBack) {
    // One game is stored, so 7 is beyond the list. Both ways in must show an empty title and 0/0,
    // ignore the step and still lead back.
    gameManager()._nGiboIdx = 7;
    commonSvrMgr::getInstance()->_nSelectedGame = 7;
    for (const TGAME_TYPE type : {TGAME_VIEW, TGAME_WATCH}) {
        startGame(type);
        EXPECT_TRUE(driver->findAll<LabelEx>(scene().getTopPanel()).empty());
        press("replay.forward");
        EXPECT_EQ(counterText(), "0/0");
        driver->tapFrame("btn_back");
        advance(0.5);
        EXPECT_FALSE(gameScene::_this);
    }
}

}  // namespace
