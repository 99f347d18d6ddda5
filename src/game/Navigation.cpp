/*
 * Switches scenes through the director; the slide direction tells entering a list from returning
 * to it, and refreshing the menu does nothing while no menu exists.
 */
#include "game/Navigation.h"

#include "engine/scene/Director.h"
#include "game/startup/mainScene.h"

namespace {
constexpr float kListSlideSeconds = 0.3f;
}

void showMainMenu() {
    engine::director().show(mainScene::createScene());
}

void refreshMainMenu() {
    if (mainScene::_this) mainScene::_this->changeGCInfo();
}

void showListScene(engine::Scene* list) {
    engine::director().show(list, engine::Transition::slideFromRight(kListSlideSeconds));
}

void returnToListScene(engine::Scene* list) {
    engine::director().show(list, engine::Transition::slideFromLeft(kListSlideSeconds));
}
