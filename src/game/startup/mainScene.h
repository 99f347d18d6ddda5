#pragma once

#include <array>

#include "screens/menu/mainTabButton.h"
#include "ui_toolkit/LiveInstance.h"
#include "ui_toolkit/scene/_baseSceneLayer.h"

class mainBodyBase;
class panelMainTitle;

/// The main menu: a title bar, the page of the selected tab, and the tab bar.
class mainScene : public LiveInstance<mainScene, _baseSceneLayer> {
public:
    static engine::Scene* createScene();
    static mainScene* create();
    bool init() override;

    /// Installs the game's data if need be, starts the music and, on the first start, brings up the rules.
    void onEnter() override;
    /// Closes the newest popup, or asks whether to quit.
    void onAndroidBackPress() override;

    /// Refreshes the pages after the player's name, picture, rank or items have changed.
    void changeGCInfo();

private:
    using Tab = mainTabButton::TBTN_TYPE;

    void onFirstHelp();
    void mainTabChanged(Tab from, Tab to);
    void finishedTabChanged(Tab left);

    panelMainTitle* _pTitle = nullptr;
    /// Each is made when it is first shown.
    std::array<mainBodyBase*, mainTabButton::TAB_COUNT> _pPages{};
};
