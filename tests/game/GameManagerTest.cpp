/*
 * Checks how the game manager picks the next thing to play, be it a colour against the computer or
 * a quiz, and which language it speaks. The tests set its public fields, call it and read the
 * outcome from the same fields. They all share one manager, so each starts or restarts the game
 * before touching it. The quiz tests first fill an in-memory collection and then step through it
 * with `nextAfter`.
 */
#include <numeric>
#include <set>

#include "_common/localization/LocalizeManager.h"
#include "board_ai/board/kivoBoard.h"
#include "game/scene/gameScene.h"
#include "support/game/GameTest.h"

namespace {

class GameManagerTest : public GameTest {
protected:
    /// Replaces the collection by quizzes of these numbers.
    static void useQuizzes(const std::vector<int>& numbers) {
        kivoQuizDB::getInstance()->init(":memory:");
        for (const int number : numbers) {
            // Every number gets stones of its own: the second stone tells 210 numbers apart and
            // the third counts the blocks of 210. Number 1200 puts them at {11, 10} and {0, 6}.
            kivoBoard board;
            board.putDol({0, 0});
            board.putDol({1 + number % 14, number / 14 % 15});
            board.putDol({0, 1 + number / 210});
            ASSERT_TRUE(
                kivoQuizDB::getInstance()->insertQuizData(QUIZ_VCT, {number, 3, 5, board.getMinHashVal()}));
        }
        // The highest number is read only after the inserts, or the manager would go by the
        // previous collection.
        gameManager().readQuizMaxNo();
        gameManager()._nQuizType = QUIZ_VCT;
    }

    // Returns -1 when no quiz was found.
    static int nextAfter(int number) {
        gameManager()._sQuizData.no = number;
        return gameManager().getNextQuizData() ? gameManager()._sQuizData.no : -1;
    }
};

TEST_F(GameManagerTest, GivesTheColourPlayedLessOftenAgainstTheSelectedLevel) {
    start();
    GameManager& game = gameManager();
    game.AiLevel = 2;
    ASSERT_TRUE(game.startGame(TGAME_AI));
    EXPECT_EQ(game._nMyDolType, KIVO::DOL_WHITE);
    EXPECT_EQ(game._nShowBlackXFlag, 0);
    EXPECT_EQ(game._nGameAiLevel, 2);
    advance(0.1);

    // One game as white against level 2 makes black the colour played less often, so the rematch
    // has to swap.
    game.aiGameData[2].addResult(GAMERESULT::TRESULT_LOSE, false);
    const gameScene* const first = gameScene::_this;
    EXPECT_EQ(game.requestRematch(), 1);
    EXPECT_EQ(gameScene::_this, first) << "the first request is only counted";
    EXPECT_EQ(game.requestRematch(), 2);
    EXPECT_NE(gameScene::_this, first);
    EXPECT_EQ(game._nMyDolType, KIVO::DOL_BLACK);
    EXPECT_EQ(game._nShowBlackXFlag, GameManager::MARK_ON_BLACK_TURN);

    EXPECT_FALSE(game.startGame(static_cast<TGAME_TYPE>(6)));
}

TEST_F(GameManagerTest, WalksThroughTheQuizzesFasterAfterFewerFailuresAndThenAtRandom) {
    start();
    std::vector<int> numbers(1200);
    std::iota(numbers.begin(), numbers.end(), 1);
    useQuizzes(numbers);

    for (const auto& [failures, expected] : {std::pair{0, std::set{115, 116, 117}}, {9, {103, 104, 105}}}) {
        gameManager()._nQuizFailCnt = failures;
        std::set<int> reached;
        // The step is random, 15 to 17 after no failures and 3 to 5 after nine. Thirty draws make
        // it very unlikely that one of the three numbers is missed.
        for (int draw = 0; draw < 30; ++draw) reached.insert(nextAfter(100));
        EXPECT_EQ(reached, expected);
    }
    EXPECT_FALSE(gameManager().quizMaxOver[QUIZ_VCT]);
    // Nine failures are still set, so even the smallest step passes 1200, the last quiz. From
    // there on the number is drawn at random.
    const int drawn = nextAfter(1199);
    EXPECT_TRUE(gameManager().quizMaxOver[QUIZ_VCT]);
    EXPECT_EQ(gameManager().quizCurNo[QUIZ_VCT], static_cast<unsigned>(drawn));
}

TEST_F(GameManagerTest, TheChoiceOfTheNextQuizEndsWithNoQuizOrOne) {
    start();
    useQuizzes({});
    EXPECT_EQ(nextAfter(1), -1);
    // Claims 50 quizzes that the empty collection does not hold. The search must give up instead
    // of drawing for ever.
    gameManager()._nQuizMaxNo[QUIZ_VCT] = 50;
    EXPECT_EQ(nextAfter(1), -1) << "none of the numbers can be read";
    EXPECT_FALSE(gameManager().quizMaxOver[QUIZ_VCT]);
    useQuizzes({1});
    EXPECT_EQ(nextAfter(1), 1);
}

TEST_F(GameManagerTest, FollowsTheDeviceLanguageUntilAnotherIsChosen) {
    const struct {
        const char* device;
        const char* selected;
        const char* inEffect;
        const char* settings;
    } cases[] = {{"DE", "auto", "de", "Optionen"},
                 {"nl", "auto", "en", "Settings"},
                 {"de", "ja", "ja", "設定"},
                 {"de", "xx", "en", "Settings"}};
    for (const auto& c : cases) {
        javaHelper.profile().language = c.device;
        // The device language is changed before the restart so that the game starts up with it.
        restart();
        gameManager().selectUserLanguage(c.selected);
        EXPECT_EQ(gameManager().selectUserLanguage(c.selected), 0);
        gameManager().saveAllData();
        // After this restart the choice can only come from what was saved.
        restart();
        EXPECT_EQ(gameManager()._strCurLang, c.inEffect);
        EXPECT_STREQ(localized("MAIN_TITLE_4"), c.settings);
    }
}

}  // namespace
