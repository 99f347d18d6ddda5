/*
 * Dims the window behind a quiz overlay and returns an empty node centred on the play area, from
 * which subclasses measure the positions of their content.
 */
#include "screens/quiz/quizOverlay.h"

#include "game/scene/gameScene.h"
#include "ui_toolkit/panel/Plates.h"

engine::Node* quizOverlay::addCover() {
    constexpr int kDimOpacity = 10;
    addDimmedBlocker(this, UiContext::current()._sWinSize, kDimOpacity);
    return add(Node::create(), gameScene::getPlayArea().center(), zorder::kFace);
}
