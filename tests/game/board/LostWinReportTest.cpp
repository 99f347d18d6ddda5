#include <gmock/gmock.h>

#include "support/game/ScriptedGameTest.h"

namespace {

/// Black, the computer, is to move after one more stone of mine. With the open three it wins by force.
constexpr std::string_view kForcedWin = "H8 A1 I8 A3 J8";
constexpr std::string_view kNoWin = "H8 H9 A15";

class LostWinReport : public ScriptedGameTest {
protected:
    static constexpr int kStrongest = AI_LEVEL_COUNT - 1;

    void begin(int level) {
        gameManager().AiLevel = level;
        startGame(TGAME_AI);
        waitForMyTurn();
    }

    /// Sets a position up, and has the computer answer a stone of mine in it.
    void answerIn(std::string_view moves, std::string_view mine) {
        area().stopAiThink();
        const std::vector<KIVO::POS> stones = points(moves);
        area().resetGibo(stones, static_cast<int>(stones.size()));
        playMove(points(mine).front());
    }
};

TEST_F(LostWinReport, TheStrongestLevelReportsOnceAGameThatItsForcedWinHasGone) {
    start();
    begin(kStrongest - 1);
    answerIn(kForcedWin, "O15");
    answerIn(kNoWin, "O1");

    begin(kStrongest);
    answerIn(kNoWin, "O2");
    answerIn(kForcedWin, "O15");
    answerIn(kNoWin, "O3");
    answerIn(kForcedWin, "O15");
    answerIn(kNoWin, "O4");

    begin(kStrongest);
    answerIn(kForcedWin, "O15");
    answerIn(kNoWin, "O5");

    const auto reportOf = [](const char* mine) {
        return "gibo=" + recordOf(kNoWin) + recordOf(mine) + "&ver=1.3";
    };
    EXPECT_THAT(bodiesOf("board"), testing::ElementsAre(reportOf("O3"), reportOf("O5")));
}

}  // namespace
