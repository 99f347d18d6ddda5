#pragma once

#include "ui_toolkit/LiveInstance.h"
#include "ui_toolkit/scene/_baseSceneLayer.h"

/// The main menu: a title bar, the page of the selected tab, and the tab bar.
class mainScene : public LiveInstance<mainScene, _baseSceneLayer> {
public:
    static engine::Scene* createScene();

    /// Refreshes the pages after the player's name, picture, rank or items have changed.
    void changeGCInfo();
};
