#pragma once

namespace engine {
class Scene;
}

// The ways from one screen to another. A game is entered through `GameManager::startGame`.

void showMainMenu();
/// Has the menu, if it is up, show the player's name, picture, rank and items anew.
void refreshMainMenu();

/// Leaves the menu for one of the lists, which slides in from the right.
void showListScene(engine::Scene* list);
/// Leaves a replay or a watched game for its list, which slides in from the left.
void returnToListScene(engine::Scene* list);
