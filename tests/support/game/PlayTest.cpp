/*
 * Plays the game through its screen: moves become drags and taps, and the waits run frames until
 * the game is ready for the next one. The longer waits share runUntil, which lets the computer's
 * search end before each frame, so thinking costs no game time. Whatever starts a game or quiz
 * first calls makeRepeatable. A failed assertion in a helper leaves only that helper, so a caller
 * that loops has to look for the failure itself.
 */
#include "support/game/PlayTest.h"

#include "board_ai/search/kivoNodeHashMgr.h"
#include "engine/core/Random.h"
#include "game/overlays/gameStartAniLayer.h"
#include "game/overlays/messageLayer.h"
#include "game/overlays/resultBtnLayer.h"
#include "screens/quiz/QuizActions.h"
#include "screens/quiz/quizResultLayer.h"
#include "screens/quiz/quizStartLayer.h"
#include "ui_toolkit/Texts.h"

namespace {

constexpr std::uint64_t kSeed = 1;
/// Where the expert levels stop, since a clock that stands still never times them out.
constexpr int kNodeBudget = 2000;
// At sixty frames a second this is one minute of play, after which runUntil gives up.
constexpr int kMostFrames = 60 * 60;

// Called just before a game starts, so that whatever drew on chance earlier, such as the menu, has
// no influence on the game.
void makeRepeatable() {
    engine::Random::seed(kSeed);
    kivoNodeHashMgr::getInstance()->setNodeBudget(kNodeBudget);
}

template <class Button>
Button* findOfType(const Driver& driver, typename Button::TBTN_TYPE type) {
    for (Button* button : driver.findAll<Button>()) {
        if (button->getType() == type) return button;
    }
    return nullptr;
}

}  // namespace

void PlayTest::startComputerGame(int level) {
    // Levels count from 0 but are labelled from 1: level 0 taps "1".
    driver->tapText(std::to_string(level + 1));
    makeRepeatable();
    tapKey("BTN_TEXT_MATCH");
    driver->frame();
    // Returns before waitForMyTurn, which would dereference the missing scene.
    ASSERT_TRUE(gameScene::_this);
    waitForMyTurn();
}

void PlayTest::takeBlack(int level) {
    gameManager().aiGameData[level].addResult(GAMERESULT::TRESULT_DRAW, false);
}

void PlayTest::startGame(TGAME_TYPE type) {
    makeRepeatable();
    ASSERT_TRUE(gameManager().startGame(type));
    driver->frame();
}

void PlayTest::openQuiz(_TQUIZTYPE type, int number) {
    makeRepeatable();
    startQuiz(type, readQuiz(type, number));
    ASSERT_TRUE(quizStartLayer::_this) << "no quiz " << number;
    waitForQuizBanner();
}

std::vector<KIVO::POS> PlayTest::marks(int z) {
    std::vector<KIVO::POS> found;
    for (const engine::Node* node : view().children()) {
        if (node->z() == z) found.push_back(badukBoard::getPosFromPtPos(node->position()));
    }
    return found;
}

// Holds only until the board is scrolled, so it has to be asked anew after a drag.
engine::Point PlayTest::placeOf(KIVO::POS pos) {
    return view().toWorld(badukBoard::getPtPosFromPos(pos));
}

void PlayTest::tapPoint(KIVO::POS pos) {
    const engine::Rect window = area().worldBounds();
    // Drags the point towards the centre of the area. With the centre at 320 and the point at 700,
    // the drag runs from 320 to -60, a shift of -380, which brings 700 to 320 if the board can
    // follow that far.
    if (!window.contains(placeOf(pos)))
        driver->drag(window.center(), window.center() * 2 - placeOf(pos), 0.05);
    driver->tap(placeOf(pos));
}

void PlayTest::put(KIVO::POS pos) {
    tapPoint(pos);
    tapButton(woodTextButton::PUT);
}

void PlayTest::playMove(KIVO::POS pos) {
    const int before = board().getDolCnt();
    put(pos);
    // A refused stone leaves the count as it was. Stopping here names the point, where waiting
    // would only show that it is still my turn.
    ASSERT_GT(board().getDolCnt(), before) << pos.posStr() << " was refused";
    waitForMyTurn();
}

// The check for a fatal failure ends the loop after a refused move, which would otherwise be tried
// again and again. An empty `enough` is never called.
void PlayTest::playOn(const Player& player, const std::function<bool()>& enough) {
    while (!scene().isGameOver() && !(enough && enough()) && !HasFatalFailure()) playMove(player(board()));
}

void PlayTest::waitForSearch() {
    ASSERT_TRUE(driver->waitUntil([] { return !view().isSearching(); }, 120));
    // The replies are run only once the search is over, so a condition tested next sees their
    // effect.
    runPosted();
}

void PlayTest::runUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < kMostFrames; ++frame) {
        waitForSearch();
        // Tested before the frame, so a condition that already holds costs no frame. The second
        // wait covers a search that the replies just delivered may have set going.
        if (condition()) return waitForSearch();
        driver->frame();
    }
    FAIL() << "the game does not go on";
}

void PlayTest::waitForMyTurn() {
    runUntil([this] {
        if (scene().isGameOver()) return true;
        return board().getTurn() == gameManager()._nMyDolType && scene().isOnStage() &&
               !driver->find<gameStartAniLayer>();
    });
}

void PlayTest::waitForResultButtons() {
    runUntil([this] { return driver->find<resultBtnLayer>() != nullptr; });
}

void PlayTest::waitForQuizBanner() {
    driver->frame();
    ASSERT_TRUE(driver->advanceUntil([] { return !quizStartLayer::_this; }));
}

// Call it after my stone is down; while it is still my turn it ends at once.
void PlayTest::waitForQuizAnswer() {
    runUntil([] { return quizResultLayer::_this || board().getTurn() == gameManager()._nMyDolType; });
}

bool PlayTest::showsMessage(std::string_view key) {
    const engine::Node* line = scene().getMessageLayer();
    return line->isVisible() && std::ranges::any_of(line->children(), [key](const engine::Node* part) {
               return part->visibleText() == localized(key);
           });
}

// The type of the argument chooses between this and the overload below, which lets tapButton serve
// both kinds of button.
woodTextButton* PlayTest::findButton(woodTextButton::TBTN_TYPE type) const {
    return findOfType<woodTextButton>(*driver, type);
}

badgeButton* PlayTest::findButton(badgeButton::TBTN_TYPE type) const {
    return findOfType<badgeButton>(*driver, type);
}

void PlayTest::tapInMenu(woodTextButton::TBTN_TYPE type) {
    driver->tapFrame("btn_menu");
    tapButton(type);
}
