/*
 * Records the outcome of a quiz and then shows one of two sequences on the node that addCover
 * returns. A failure draws a red cross and goes on to retry by itself, while a success fills a
 * gauge and unfolds buttons for going back, replaying, moving on and sharing. The attempt is
 * counted in init, before anything is drawn, so create does not count it again when it answers an
 * overlay that is already open. The leaving paths through retry and the back button go by way of
 * afterFullAds.
 */
#include "screens/quiz/quizResultLayer.h"

#include "_common/device/PlatformManager.h"
#include "engine/scene/Actions.h"
#include "engine/scene/RadialProgress.h"
#include "game/GameManager.h"
#include "game/Navigation.h"
#include "game/panels/GameActions.h"
#include "screens/quiz/QuizActions.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/Texts.h"
#include "ui_toolkit/button/woodTextButton.h"
#include "ui_toolkit/panel/Plates.h"
#include "ui_toolkit/popup/alertBox.h"

using namespace engine;

namespace {

constexpr Color kCrossColor{255, 0, 0};
constexpr float kCrossScale = 0.2f;
constexpr Color kGaugeColor{1, 220, 54};

// Tries and solutions are counted per quiz type, but failures share one counter across the types.
// The save follows at once, so the result is kept even if the player leaves during the animation.
void countAttempt(bool solved) {
    GameManager& game = gameManager();
    ++game.quizTry[game._nQuizType];
    if (solved) {
        ++game.quizSolved[game._nQuizType];
    } else {
        ++game._nQuizFailCnt;
    }
    game.saveAllData();
}

void playQuiz() {
    gameManager().startGame(TGAME_QUIZ);
}

}  // namespace

quizResultLayer* quizResultLayer::create(bool solved) {
    return openOnce<quizResultLayer>(solved);
}

bool quizResultLayer::init(bool solved) {
    countAttempt(solved);
    _pCenter = addCover();
    if (solved) {
        showSuccess();
    } else {
        showFailure();
    }
    return true;
}

// The bars grow one after the other, each from its own upper corner. At scale 0.2 a bar 1000 wide
// is 200 long, which at 45 degrees covers about 141 across: from x = -70 to about 71, and mirrored
// for the second, so they cross near x = 0.
void quizResultLayer::showFailure() {
    playFx(FX_QUIZ_FAIL);
    Node* const first = addCrossBar({-70, 100}, 45);
    Node* const second = addCrossBar({70, 100}, 135);
    run({act::delay(0.1f), act::on(first, act::scaleTo(0.2f, kCrossScale)),
         act::on(second, act::scaleTo(0.2f, kCrossScale)), act::delay(0.3f), act::call([this] { retry(); })});
}

// The bar starts with no length but with its final thickness, and its left anchor keeps the start
// point fixed while it grows and turns.
Node* quizResultLayer::addCrossBar(Point start, float degrees) {
    Node* const bar = _pCenter->place(NineSlice::create("circle_100", {49, 0, 2, 100}, {1000, 100}),
                                      {.at = start,
                                       .z = zorder::kContent,
                                       .anchor = anchor::kLeft,
                                       .scale = {0, kCrossScale},
                                       .color = kCrossColor});
    bar->setRotation(degrees);
    return bar;
}

// The tap and the end of the advertisement share one closure. It rewinds the quiz first and
// removes the overlay last, since the overlay may not outlive its removal.
void quizResultLayer::retry() {
    const auto startOver = [this] {
        rewindQuiz();
        removeFromParent();
    };
    // The only way on, should the end of the advertisement never be reported.
    add(makeTouchBlocker(gameManager()._sWinSize), zorder::kRaised)->onTap(startOver);
    afterFullAds(this, AdPacing::Sparing, startOver);
}

void quizResultLayer::showSuccess() {
    playFx(FX_QUIZ_SUCC);
    addBackButton();
    RadialProgress* const gauge =
        _pCenter->place(RadialProgress::create("circle_guage"),
                        {.z = zorder::kContent, .anchor = anchor::kBottom, .color = kGaugeColor});
    // Half the gauge's height is its middle, because the gauge is anchored at its bottom. The
    // check mark starts at scale 0, overshoots to 1.1 and settles at 1.
    Node* const check = _pCenter->place(Sprite::create("check"),
                                        {.at = {0, gauge->height() / 2}, .z = zorder::kRaised, .scale = 0});
    Node* const strip = addButtonStrip();
    Node* const shareButton = placeButton(_pCenter, spriteButton::create("btn_share"),
                                          {.at = {250, 70}, .scale = {0, 1}}, withClick([this] { share(); }));

    run({act::delay(0.1f), act::tween(0.3f, [gauge](float progress) { gauge->setProgress(progress); }),
         act::on(check, act::sequence({act::scaleTo(0.2f, 1.1), act::delay(0.1f), act::scaleTo(0.1f, 1)})),
         act::on(strip, act::scaleTo(0.2f, 1)), act::on(shareButton, act::scaleTo(0.2f, 1))});
}

// The position is relative to the centre node, not to the window: a visible size of 720 by 1280
// gives (-310, 565).
void quizResultLayer::addBackButton() {
    const Size visible = gameManager()._sVisibleSize;
    placeBackButton(_pCenter, {50 - visible.width / 2, visible.height / 2 - 75},
                    [this] { afterFullAds(this, AdPacing::Sparing, withClick(showMainMenu)); });
}

Node* quizResultLayer::addButtonStrip() {
    // The strip starts with no height and is unfolded by the sequence in showSuccess, which needs
    // the returned node for that.
    Node* const strip = _pCenter->place(makeDarkBar({gameManager()._sVisibleSize.width, kBarHeight}),
                                        {.at = {0, -120}, .anchor = anchor::kCenter, .scale = {1, 0}});
    addBarButton(strip, woodTextButton::RETRY, -BAR_BUTTON_OFFSET, withClick(playQuiz));
    addBarButton(strip, woodTextButton::NEXT, BAR_BUTTON_OFFSET, withClick(startNextQuiz));
    return strip;
}

// The first successful capture is kept and shared again on later taps. A failed one leaves the
// path empty, so the next tap captures anew.
void quizResultLayer::share() {
    if (!requireNetwork()) return;
    if (!_strCapturePath.empty()) return gameManager().realShare(_strCapturePath, "");

    // The content is hidden so that the picture shows the board without it. The callback shows it
    // again before looking at the result, or a failed capture would leave the overlay blank.
    _pCenter->setVisible(false);
    PlatformManager::getInstance()->captureScreen(guard([this](bool ok, const std::string& path) {
        _pCenter->setVisible(true);
        if (!ok || path.empty()) return;
        _strCapturePath = path;
        gameManager().realShare(path, "");
    }));
}
