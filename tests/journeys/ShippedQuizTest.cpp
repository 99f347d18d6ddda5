#include "screens/quiz/quizResultLayer.h"
#include "support/game/PlayTest.h"

namespace {

/// The lab rehearses the collection with a model of the game. Here the game itself has the last word.
class ShippedQuiz : public PlayTest, public testing::WithParamInterface<_TQUIZTYPE> {
protected:
    /// No hint is given for the block of a four.
    static KIVO::POS fiveToBlock() {
        const KIVO::TDOLTYPE computer = opponentOf(board().getTurn());
        for (int code = 0; code < KIVO::CODE_COUNT; ++code) {
            const KIVO::POS pos = KIVO::POS::fromCode(code);
            if (board().getPattern(computer, pos).makesFive(computer)) return pos;
        }
        return KIVO::NO_POS;
    }

    void followHints() {
        while (!quizResultLayer::_this) {
            const KIVO::POS move = area().showWinPos(true) ? view().getCursorPos() : fiveToBlock();
            ASSERT_TRUE(area().putDolOnlineOp(move)) << "no hint after " << board().getGiboData();
            ASSERT_NO_FATAL_FAILURE(waitForQuizAnswer());
        }
    }
};
INSTANTIATE_TEST_SUITE_P(Kinds, ShippedQuiz, testing::Values(QUIZ_VCT, QUIZ_VCF, QUIZ_IVC));

TEST_P(ShippedQuiz, TheHintsSolveTheEasiestAMiddleOneAndTheHardestInTime) {
    start();
    const int count = kivoQuizDB::getInstance()->getQuizMaxNo(GetParam());
    int solved = 0;
    for (const int number : {1, count / 2, count}) {
        SCOPED_TRACE(number);
        ASSERT_NO_FATAL_FAILURE(openQuiz(GetParam(), number));
        ASSERT_NO_FATAL_FAILURE(followHints());
        EXPECT_EQ(gameManager().quizSolved[GetParam()], ++solved);
        EXPECT_EQ(gameManager()._nQuizOverStep, 0);
    }
}

}  // namespace
