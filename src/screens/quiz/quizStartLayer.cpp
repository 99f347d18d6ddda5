/*
 * Shows a banner across the game with the winner and the task of the quiz, then hands over to the
 * game scene. The actions run on the banner, and the last of them calls ready, which starts the
 * game and takes away the whole overlay, touch cover included.
 */
#include "screens/quiz/quizStartLayer.h"

#include "engine/scene/Actions.h"
#include "engine/scene/ColorBox.h"
#include "game/GameManager.h"
#include "game/GameTexts.h"
#include "game/scene/gameScene.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/label/Labels.h"

using namespace engine;

namespace {

constexpr float kBannerHeight = 100;

/// In the colours of the player's stones.
Node* makeBanner(float width) {
    // Text and background swap the same two shades, so the words stand out for either colour of
    // stone.
    const bool white = gameManager()._nMyDolType == KIVO::DOL_WHITE;
    const Color ink = white ? palette::kDark : palette::kSoftWhite;
    Node* const banner =
        ColorBox::create({width, kBannerHeight}, white ? palette::kSoftWhite : palette::kDark);
    banner->add(makeLabel(winnerText(gameManager()._nMyDolType), {.size = 40, .color = ink, .outline = 1}),
                banner->center() + Point(0, 12), zorder::kContent);
    banner->add(makeLabel(quizTaskText(0), {.size = 26, .color = ink}), banner->center() - Point(0, 24),
                zorder::kContent);
    return banner;
}

}  // namespace

quizStartLayer* quizStartLayer::create() {
    return openOnce<quizStartLayer>();
}

bool quizStartLayer::init() {
    const Size visible = gameManager()._sVisibleSize;
    // The banner unfolds from no height, rests for a second, sounds and slides up by the full
    // visible height. The steps add up to 0.1 + 0.2 + 1 + 0.3 = 1.6 seconds before play starts.
    addCover()
        ->place(makeBanner(visible.width), {.z = zorder::kFace, .anchor = anchor::kCenter, .scale = {1, 0}})
        ->run({act::delay(0.1f), act::scaleTo(0.2f, 1), act::delay(1), act::call(playSound),
               act::moveBy(0.3f, {0, visible.height}), act::call([this] { ready(); })});
    return true;
}

void quizStartLayer::playSound() {
    playFx(FX_QUIZ_START);
}

// The scene may be gone by now, hence the test. Removal comes last because it may end the life of
// this object.
void quizStartLayer::ready() {
    if (gameScene::_this) gameScene::_this->gameStart();
    removeFromParent();
}
