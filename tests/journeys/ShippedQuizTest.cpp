#include "screens/quiz/quizResultLayer.h"
#include "screens/quiz/quizStartLayer.h"
#include "support/game/PlayTest.h"

namespace {

/// The lab rehearses the collection with a model of the game. Here the game itself has the last word.
class ShippedQuiz : public PlayTest, public testing::WithParamInterface<_TQUIZTYPE> {
protected:
    void open(int number) {
        GameManager& manager = gameManager();
        manager._nQuizType = GetParam();
        manager._sQuizData.no = number;
        ASSERT_TRUE(kivoQuizDB::getInstance()->getQuizData(GetParam(), manager._sQuizData));
        startGame(TGAME_QUIZ);
        ASSERT_TRUE(driver->advanceUntil([] { return !quizStartLayer::_this; }));
    }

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
            ASSERT_TRUE(driver->advanceUntil([this] {
                waitForSearch();
                return quizResultLayer::_this || board().getTurn() == gameManager()._nMyDolType;
            }));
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
        ASSERT_NO_FATAL_FAILURE(open(number));
        ASSERT_NO_FATAL_FAILURE(followHints());
        EXPECT_EQ(gameManager().quizSolved[GetParam()], ++solved);
        EXPECT_EQ(gameManager()._nQuizOverStep, 0);
    }
}

}  // namespace
