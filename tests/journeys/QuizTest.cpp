/*
 * Plays quizzes from the menu card through the banner and the answers to the result overlay, and
 * on to retry, next, sharing and advertisements. The fixture fills a quiz collection and an
 * opening book with one position for each colour. As the board shows a quiz turned and moved, the
 * tests name points as written and onBoard() finds where they lie. Statistics are mostly checked
 * after a restart, which shows that they were saved.
 */
#include <filesystem>

#include "board_ai/books/boardDBData.h"
#include "board_ai/books/kivoNewDB.h"
#include "board_ai/search/kivoNodeHashMgr.h"
#include "game/startup/mainScene.h"
#include "online/services/SnsManager.h"
#include "screens/quiz/quizCell.h"
#include "screens/quiz/quizResultLayer.h"
#include "support/game/PlayTest.h"
#include "ui_toolkit/button/mainTextButton.h"

using KIVO::POS;

namespace {

/// In both, the side to move makes a four and a three at K8, and then an open four at K11.
const std::string kBlackToWin = "H8 G8 I8 I7 J8 J9 K9 M12 K10 F6";
// The same shape with the colours exchanged. Black's additional stone at M5 makes eleven, so that
// white is to move.
const std::string kWhiteToWin = "G8 H8 I7 I8 J9 J8 M12 K9 F6 K10 M5";
// K8 makes a four that is blocked at G8, which forces L8; K11 then makes the open four, one end
// gets blocked and the fifth stone wins: five plies.
constexpr int kSteps = 5;

// Bits 1 and 2 mirror the axes and bit 4 swaps them, so 0 to 7 cover the eight symmetries of a
// square. With 5, (2, 1) becomes (-2, 1) and then (1, -2). As the coordinates change sign, the
// point must be relative to an origin.
POS turned(POS pos, int symmetry) {
    if (symmetry & 1) pos.x = -pos.x;
    if (symmetry & 2) pos.y = -pos.y;
    return symmetry & 4 ? POS{pos.y, pos.x} : pos;
}

/// A collection of its own: of each kind, number 1 for black and number 2 for white.
class Quiz : public PlayTest {
protected:
    void SetUp() override {
        start();
        // Both databases get files of this test before anything is added, and the highest numbers
        // are read once the quizzes are in.
        kivoQuizDB::getInstance()->init(writable.path("quizzes.bin"));
        kivoNewDB::getInstance()->init(writable.path("book.bin"));
        addQuizzes(1, boardOf(kBlackToWin));
        addQuizzes(2, boardOf(kWhiteToWin));
        gameManager().readQuizMaxNo();
        tapFrame("main_tab_quiz");
    }

    static void addQuizzes(int number, const kivoBoard& position) {
        for (const _TQUIZTYPE type : {QUIZ_VCT, QUIZ_VCF, QUIZ_IVC}) {
            kivoQuizDB::getInstance()->insertQuizData(
                type, {number, position.getDolCnt(), kSteps, position.getMinHashVal()});
        }
        gameManager()._nGameAiLevel = AI_LEVEL_COUNT - 1;
        boardDBData book;
        book.init(position, true);
        // Enters K8 in the book as a win in kSteps, which is the point the hint is later expected
        // to give.
        book.insertWinPosInfo({kSteps, points("K8").front()});
        book.saveWLDB(nullptr, {}, true);
    }

    // Returns while the banner may still be up, for tests that read it or expect no game to start;
    // play() waits for its end as well.
    void tapCard(_TQUIZTYPE type) {
        kivoNodeHashMgr::getInstance()->setNodeBudget(2000);
        std::vector<mainTextButton*> buttons = driver->findAll<mainTextButton>();
        // The cards are sorted by descending y, and the type's value serves as the index. This
        // relies on the cards lying in the order of the enumeration; at() throws if there are too
        // few.
        std::ranges::sort(buttons, std::greater(), [](auto* button) { return button->worldBounds().y; });
        driver->tap(buttons.at(type));
        advance(0.4);
    }

    void play(_TQUIZTYPE type) {
        tapCard(type);
        waitForQuizBanner();
    }

    /// Where a point of the written position lies on the board, which shows the quiz turned and moved.
    static POS onBoard(const char* name) {
        const std::vector<POS> written = points(gameManager()._sQuizData.no == 1 ? kBlackToWin : kWhiteToWin);
        const std::vector<POS> moves = board().getMoves();
        // Just the preset stones: moves made since then are not part of the written position and
        // would spoil the comparison.
        const std::set<POS> shown(moves.begin(), moves.begin() + std::ssize(written));
        for (int symmetry = 0; symmetry < 8; ++symmetry) {
            for (const POS first : shown) {
                // Moves the first written stone to the origin, turns, and shifts it onto a stone
                // that is shown. One of these shifts must fit under the right symmetry; for ten
                // stones that is at most 8 times 10 attempts.
                const auto map = [&](POS pos) { return turned(pos - written.front(), symmetry) + first; };
                // Distinct points stay distinct under the map and both sides have the same number,
                // so if each written stone lands on a shown one, the two positions coincide.
                if (std::ranges::all_of(written, [&](POS pos) { return shown.contains(map(pos)); })) {
                    return map(points(name).front());
                }
            }
        }
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // and a point off the quiz is returned.
        ADD_FAILURE() << "the board does not show the quiz";
        return KIVO::NO_POS;
    }

    /// Puts a stone, and waits for the answer to it or for the verdict.
    void answer(const char* name) {
        put(onBoard(name));
        waitForQuizAnswer();
    }

    void solve() {
        answer("K8");
        // The game may be decided by the first stone already, depending on the defence; with the
        // overlay up there is no turn left for K11.
        if (!quizResultLayer::_this) answer("K11");
        advance(1.5);
        ASSERT_TRUE(findButton(woodTextButton::NEXT));
    }

    std::size_t sharedFiles() {
        // With an error code, a folder that does not exist yields the end iterator, and the count
        // is 0 instead of an exception.
        std::error_code missing;
        return std::distance(std::filesystem::directory_iterator(services->share().folder(), missing), {});
    }
};

class QuizOfKind : public Quiz, public testing::WithParamInterface<_TQUIZTYPE> {};
INSTANTIATE_TEST_SUITE_P(Kinds, QuizOfKind, testing::Values(QUIZ_VCT, QUIZ_VCF, QUIZ_IVC));

TEST_P(QuizOfKind, AFailureLeadsToAnotherTryAndBothAreCounted) {
    const _TQUIZTYPE type = GetParam();
    tapCard(type);
    EXPECT_TRUE(seesKey("Black Wins"));
    // The position has ten stones, so the winning side starts with move 11; the other two kinds
    // announce the five plies instead.
    EXPECT_TRUE(driver->sees(type == QUIZ_IVC ? "wins from move 11" : "moves left: 5"));
    waitForQuizBanner();

    answer("F9");
    advance(0.5);
    driver->screenshot("quiz_failed");
    advance(0.5);
    EXPECT_TRUE(heard("fx_quiz_fail"));
    // A first failure brings no overlay: the board returns to its ten preset stones, and solve()
    // can follow directly.
    EXPECT_FALSE(quizResultLayer::_this);
    EXPECT_EQ(board().getDolCnt(), 10);
    EXPECT_EQ(gameManager()._nQuizFailCnt, 1);

    solve();
    EXPECT_TRUE(heard("fx_quiz_succ"));
    driver->tapFrame("btn_back");
    waitForMenu();
    restart();
    EXPECT_EQ(gameManager().quizSolved[type], 1);
    EXPECT_TRUE(driver->findText("1/2"));
    EXPECT_TRUE(driver->findText("50.00%"));
}

TEST_F(Quiz, RetryRepeatsTheQuizAndNextMovesOn) {
    play(QUIZ_VCF);
    solve();
    tapButton(woodTextButton::RETRY);
    waitForQuizBanner();
    EXPECT_TRUE(driver->findText("# 1"));
    solve();

    tapButton(woodTextButton::NEXT);
    advance(0.4);
    EXPECT_TRUE(seesKey("White Wins"));
    waitForQuizBanner();
    solve();
    restart();
    EXPECT_EQ(gameManager().quizCurNo[QUIZ_VCF], 2);
    // Solving the same quiz again counts too: twice number 1 and once number 2.
    EXPECT_EQ(gameManager().quizSolved[QUIZ_VCF], 3);
}

TEST_F(Quiz, TheHintPutsTheCursorOnTheWinningPointAndResetTakesTheMovesBack) {
    play(QUIZ_VCF);
    tapButton(badgeButton::HINT);
    // Nothing moves the cursor between the two taps, so the stone lands where the hint has put it.
    tapButton(woodTextButton::PUT);
    EXPECT_EQ(board().getLastPos(), onBoard("K8"));
    waitForMyTurn();
    // Ten preset stones, the hinted one and the answer to it.
    EXPECT_EQ(board().getDolCnt(), 12);
    tapButton(badgeButton::RESET);
    EXPECT_EQ(board().getDolCnt(), 10);
    solve();
    // Taking the moves back belongs to the same try, so the statistics show one and not two.
    EXPECT_EQ(gameManager().quizTry[QUIZ_VCF], 1);
}

TEST_F(Quiz, AnotherTryIsNotChargedWithTheExtraMovesOfTheLast) {
    play(QUIZ_VCF);
    // Set by hand to stand for two moves beyond the allowance. The failure shows them as "+ 2",
    // and the next try must start from the plain five.
    gameManager()._nQuizOverStep = 2;
    answer("F9");
    EXPECT_TRUE(driver->sees("+ 2"));
    advance(1.5);
    EXPECT_TRUE(driver->findText("(moves left: 5)"));
}

TEST_F(Quiz, AMissingNumberFallsBackToTheFirstAndTheKeypadChoosesAnother) {
    // No quiz has this number, so number 1 opens instead. The stored 77 has to survive that
    // fallback and the choice on the keypad.
    gameManager().quizCurNo[QUIZ_VCT] = 77;
    gameManager().saveAllData();
    play(QUIZ_VCT);
    driver->tapText("# 1");
    advance(0.2);
    driver->tapText("2");
    tapKey("BTN_TEXT_OK");
    waitForQuizBanner();
    EXPECT_TRUE(driver->findText("# 2"));
    EXPECT_EQ(gameManager()._nMyDolType, KIVO::DOL_WHITE);
    restart();
    EXPECT_EQ(gameManager().quizCurNo[QUIZ_VCT], 77);
}

TEST_F(Quiz, UnreadableDataStartsNoGameAndSaysSo) {
    writable.write("damaged.bin", std::string(4096, 'x'));
    for (const char* file : {"empty.bin", "damaged.bin"}) {
        kivoQuizDB::getInstance()->init(writable.path(file));
        // tapCard() and not play(), since no banner comes where no game starts. The message has to
        // be closed before the next file is tried.
        tapCard(QUIZ_VCF);
        EXPECT_FALSE(gameScene::_this);
        EXPECT_TRUE(seesKey("quiz_data_error"));
        tapKey("BTN_TEXT_OK");
    }
}

TEST_F(Quiz, ASolvedQuizIsSharedWithAPictureWhileThereIsANetwork) {
    play(QUIZ_IVC);
    solve();
    javaHelper.setNetworkAvailable(false);
    driver->tapFrame("btn_share");
    advance(0.2);
    EXPECT_TRUE(seesKey("alert_msg_needs_network"));
    tapKey("BTN_TEXT_OK");
    EXPECT_EQ(sharedFiles(), 0);

    javaHelper.setNetworkAvailable(true);
    driver->tapFrame("btn_share");
    advance(0.5);
    EXPECT_TRUE(findButton(woodTextButton::NEXT)) << "the overlay is back after the capture";
    restart();
    EXPECT_EQ(sharedFiles(), 2);
}

TEST_F(Quiz, ADeviceThatCannotShareSaysSo) {
    play(QUIZ_IVC);
    solve();
    // Takes the class away from the Java side, so the call for sharing finds nothing to run.
    javaVm.removeClass(SnsManager::kShareClass);
    tapFrame("btn_share");
    EXPECT_TRUE(seesKey("msg_can_not_image_share"));
}

TEST_F(Quiz, ACaptureThatOutlivesTheOverlayIsDropped) {
    play(QUIZ_IVC);
    solve();
    // Without a frame in between, in which the capture would be answered.
    auto* share = static_cast<engine::Button*>(driver->findFrame("btn_share")->parent());
    const engine::Touch touch{.position = share->worldBounds().center()};
    share->onTouchBegan(touch);
    share->onTouchEnded(touch);
    // The button hides itself for the picture, which tells that the capture has been requested and
    // is still open.
    ASSERT_FALSE(share->isShown());
    quizResultLayer::_this->removeFromParent();
    // Releases the overlay for good before the next frame, so that the capture's answer finds it
    // gone.
    engine::drainReleasePool();
    advance(0.5);
    EXPECT_EQ(sharedFiles(), 0);
}

TEST_F(Quiz, AnAdvertisementThatNeverReportsItsEndIsNoTrap) {
    makeAdvertisementsDue();
    play(QUIZ_VCF);
    // The advertisement opens but does not report its end, so the test closes it by hand; the
    // overlay must still be there and usable.
    services->ads().setBehaviour(engine::Behaviour::Stall);
    answer("F9");
    advance(1.5);
    driver->tap(driver->findNamed("services.close"));
    advance(1);
    ASSERT_TRUE(quizResultLayer::_this);

    driver->tap(engine::designSize().center());
    EXPECT_FALSE(quizResultLayer::_this);
    // Dismissing the overlay takes the wrong move back and leaves the preset stones for another
    // try.
    EXPECT_EQ(board().getDolCnt(), gameManager()._nPresetDolCnt);
}

TEST_F(Quiz, AnAdvertisementThatOutlivesTheOverlayLeavesTheNextGameAlone) {
    makeAdvertisementsDue();
    play(QUIZ_VCF);
    answer("F9");
    advance(1.5);
    ASSERT_TRUE(driver->findNamed("services.close"));

    // A different game starts while the advertisement is still open. Its late end must not reset
    // that board, so the one stone has to stay.
    startGame(TGAME_FREE_BOARD);
    area().putDolOnlineOp({7, 7});
    driver->tap(driver->findNamed("services.close"));
    advance(0.5);
    EXPECT_EQ(board().getDolCnt(), 1);
}

}  // namespace
