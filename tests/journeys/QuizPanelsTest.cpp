/*
 * Exercises the controls around a running quiz: stepping to its neighbours, the keypad, the hint
 * and the messages for a collection that yields nothing. Each test begins inside quiz 1 of a small
 * collection that the fixture writes, and some switch the database singleton to another file while
 * that quiz stays on screen. Results are read from the texts shown, the scene's identity and the
 * game manager's fields.
 */
#include <algorithm>
#include <climits>
#include <optional>

#include "screens/shop/shopPopup.h"
#include "support/game/PlayTest.h"

namespace {

/// Black has an open three, which wins in three plies wherever white's last stone is.
const std::string kOpenThree = "H8 H10 I8 J11 J8 ";

class QuizPanels : public PlayTest {
protected:
    /// A collection with gaps: the numbers 1, 2 and 5.
    void SetUp() override {
        start();
        useDatabase("few.bin");
        // The last white stone differs, which gives each number a position of its own. The five
        // stones of the open three and this one make the 6 that is stored, and 3 is the length of
        // the win.
        for (const auto& [number, lastMove] : {std::pair{1, "F11"}, {2, "F12"}, {5, "G12"}}) {
            const kivoBoard position = boardOf(kOpenThree + lastMove);
            ASSERT_TRUE(kivoQuizDB::getInstance()->insertQuizData(QUIZ_VCT,
                                                                  {number, 6, 3, position.getMinHashVal()}));
        }
        GameManager& game = gameManager();
        // Has to follow the inserts, so that the highest number takes in quiz 5. The tab is set by
        // hand because the quiz is opened without passing through the menu.
        game.readQuizMaxNo();
        game.MainTabIdx = PlayState::QUIZ_TAB_IDX;
        openQuiz(QUIZ_VCT, 1);
    }

    // The singleton stays with this file until the next call, so a test can exchange the
    // collection under a running quiz.
    void useDatabase(const char* name) { kivoQuizDB::getInstance()->init(writable.path(name)); }

    static bool showsHint() { return !marks(badukBoard::Z_WIN_LOSE).empty(); }

    void press(const char* name) {
        driver->tap(driver->findNamed(name));
        waitForQuizBanner();
    }
};

TEST_F(QuizPanels, PreviousAndNextSkipGapsAndWrap) {
    driver->screenshot("quiz_panels");
    // From 1, back wraps to 5 and then passes over 4 and 3 to 2; forward goes to 5, wraps to 1 and
    // ends at 2.
    const std::pair<const char*, int> steps[] = {
        {"quiz.previous", 5}, {"quiz.previous", 2}, {"quiz.next", 5}, {"quiz.next", 1}, {"quiz.next", 2}};
    for (const auto& [key, number] : steps) {
        press(key);
        EXPECT_TRUE(driver->findText("# " + std::to_string(number))) << key << " to " << number;
    }
    // Only the result overlay's next quiz moves the type's current number on.
    restart();
    EXPECT_EQ(gameManager().quizCurNo[QUIZ_VCT], 1);
}

TEST_F(QuizPanels, TheKeypadLeadsOnlyToAQuizThatExists) {
    // Opens the keypad through the label of the running quiz and taps a single key, so the number
    // must have one digit.
    const auto dial = [this](const char* key, const char* number) {
        tapText(key);
        driver->tapText(number);
        choose("BTN_TEXT_OK");
    };
    // The same address after dialling the absent 3 shows that no new game scene has replaced the
    // running one.
    const gameScene* shown = &scene();
    dial("# 1", "3");
    advance(0.3);
    EXPECT_FALSE(seesKey("quiz_data_error"));
    EXPECT_EQ(&scene(), shown);
    EXPECT_TRUE(driver->findText("# 1"));
    // The number that led nowhere is not taken for the running quiz's.
    press("quiz.next");
    // Had the 3 been kept as the current number, the next quiz would be 5.
    EXPECT_TRUE(driver->findText("# 2"));
    dial("# 2", "5");
    EXPECT_TRUE(driver->findText("# 5"));
}

TEST_F(QuizPanels, AFiveOfMineEndsTheQuizAsSolved) {
    useDatabase("five.bin");
    // Black holds H8 to K8 with both ends free and is to move, so a single stone decides, although
    // the quiz is stored with a win in 3.
    const kivoBoard position = boardOf("H8 A1 I8 A2 J8 A3 K8 B5");
    ASSERT_TRUE(kivoQuizDB::getInstance()->insertQuizData(
        QUIZ_VCT, {1, position.getDolCnt(), 3, position.getMinHashVal()}));
    gameManager().readQuizMaxNo();
    openQuiz(QUIZ_VCT, 1);

    // Black's four is shown turned and moved; either of its ends makes five.
    std::optional<KIVO::POS> five;
    for (int code = 0; code < KIVO::BOARD_SIZE * KIVO::BOARD_SIZE && !five; ++code) {
        const KIVO::POS pos(code % KIVO::BOARD_SIZE, code / KIVO::BOARD_SIZE);
        // Each candidate is tried on a copy, which leaves the running game untouched; the loop
        // stops at the first point that makes five.
        kivoBoard after = board();
        if (!after.isPlayable(pos)) continue;
        after.putDol(pos);
        if (after.getWinner() == KIVO::DOL_BLACK) five = pos;
    }
    ASSERT_TRUE(five);
    put(*five);
    advance(1.5);
    EXPECT_TRUE(heard("fx_quiz_succ"));
    EXPECT_TRUE(findButton(woodTextButton::NEXT));
}

TEST_F(QuizPanels, PreviousAndNextEndOnAnEmptyOrDamagedDatabase) {
    writable.write("damaged.bin", std::string(4096, 'x'));
    const gameScene* shown = &scene();
    // The highest number is set by hand, so it can disagree with the file: 5 promises quizzes that
    // are not there, and INT_MAX leaves no room for adding one, nor time for trying number after
    // number.
    for (const auto& [file, highest] :
         {std::pair{"empty.bin", 0}, {"empty.bin", 5}, {"damaged.bin", INT_MAX}}) {
        useDatabase(file);
        gameManager()._nQuizMaxNo[QUIZ_VCT] = highest;
        for (const char* key : {"quiz.previous", "quiz.next"}) {
            press(key);
            advance(0.3);
            EXPECT_TRUE(seesKey("quiz_data_error")) << file << ' ' << key;
            tapKey("BTN_TEXT_OK");
            EXPECT_EQ(&scene(), shown);
            // The failed step must leave the running quiz as it was, or the next round would start
            // from another number.
            EXPECT_EQ(gameManager()._sQuizData.no, 1);
        }
    }
}

TEST_F(QuizPanels, AHintCostsAnItemOnceATurnAndNoneLeadsToTheShop) {
    gameManager().itemHint = 0;
    tapButton(badgeButton::HINT);
    ASSERT_TRUE(shopPopup::_this);
    // Changed while the shop covers the game, so the badge has to be brought up to date when the
    // shop closes.
    gameManager().itemHint = 4;
    driver->back();
    EXPECT_TRUE(driver->findText("4"));

    tapButton(badgeButton::HINT);
    // The second tap falls in the same turn and costs nothing: 4 becomes 3, not 2.
    tapButton(badgeButton::HINT);
    EXPECT_TRUE(showsHint());
    EXPECT_EQ(gameManager().itemHint, 3);

    tapButton(badgeButton::RESET);
    EXPECT_FALSE(showsHint());
    EXPECT_EQ(board().getDolCnt(), 6);
}

}  // namespace
