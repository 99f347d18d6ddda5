/*
 * Runs the main menu: a title, a tab bar and one page for each tab visited. The tab bar's listener
 * drives mainTabChanged, which makes a page at its first visit, keeps it for later ones and slides
 * it in over the page being left. Entering the scene also brings the game data up to date and,
 * until it has been shown once, opens the help.
 */
#include "game/startup/mainScene.h"

#include "_common/media/SoundManager.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "game/GameManager.h"
#include "game/startup/GameData.h"
#include "screens/menu/mainBodyBase.h"
#include "screens/menu/panelMainTab.h"
#include "screens/menu/panelMainTitle.h"
#include "screens/popups/helpPopup.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/Texts.h"
#include "ui_toolkit/popup/alertBox.h"
#include "ui_toolkit/scene/SceneParts.h"

namespace act = engine::act;
using engine::Point;
using engine::Size;

namespace {

constexpr int kPageZ = 90;
constexpr int kFirstHelpBlockerZ = 100000;
constexpr float kFirstHelpDelay = 1.0f;

Size pageSize() {
    return gameManager()._sVisibleSize - Size(0, panelMainTab::HEIGHT + panelMainTitle::HEIGHT);
}

Point pageRestPosition() {
    return {0, gameManager().getBannerHeight() + panelMainTab::HEIGHT};
}

}  // namespace

engine::Scene* mainScene::createScene() {
    return engine::Scene::holding(create(), "mainScene");
}

mainScene* mainScene::create() {
    return engine::create<mainScene>();
}

bool mainScene::init() {
    if (!_baseSceneLayer::init()) return false;

    addWallpaper(this);
    // Made before the tab bar, because mainTabChanged uses the title as soon as the listener
    // reports a tab.
    _pTitle = add(panelMainTitle::create(), zorder::kContent);
    add(panelMainTab::create(), zorder::kContent)->addTouchListener([this](Tab from, Tab to) {
        mainTabChanged(from, to);
    });
    return true;
}

void mainScene::onEnter() {
    GameData::installIfNeeded();
    if (!gameManager().FirstShowHelpPopup) {
        // Touches stay blocked until onFirstHelp lifts the block, so that no tab can be changed in
        // the second before the help opens.
        showNoTouch(false, kFirstHelpBlockerZ);
        after(kFirstHelpDelay, [this] { onFirstHelp(); });
    }
    SoundManager::getInstance()->playBgm(BGM_GAME);
    // Read after the installation above, which may have replaced the version file.
    GameData::readVersion();
}

void mainScene::onFirstHelp() {
    hideNoTouch();
    helpPopup::create(true);
    // Set and saved only once the help is open: leaving during the delay brings it up again at the
    // next start.
    gameManager().FirstShowHelpPopup = true;
    gameManager().saveAllData();
}

void mainScene::onAndroidBackPress() {
    if (gameManager().popCloseByBackKey()) return;
    alertBox* const question = alertBox::create(localized("alarm_msg_exit_game"));
    question->addBtn(alertBox::BTN_YES, [] { engine::director().quit(); });
    question->addBtn(alertBox::BTN_NO);
}

void mainScene::changeGCInfo() {
    // A page that has not been visited is still null and is skipped.
    for (const Tab tab : {mainTabButton::TAB_AI, mainTabButton::TAB_ONLINE, mainTabButton::TAB_SETTING}) {
        if (_pPages[tab]) _pPages[tab]->changeGCInfo();
    }
}

void mainScene::mainTabChanged(Tab from, Tab to) {
    const bool first = from == mainTabButton::TAB_NONE;
    _pTitle->setTabIdx(to, !first);
    if (!_pPages[to]) _pPages[to] = add(mainBodyBase::create(to, pageSize()), kPageZ);

    // Stopping a slide midway also drops its closing call to finishedTabChanged. The loop below
    // makes up for that: going from tab 0 to 1 and, before the slide ends, to 2 hides page 0,
    // which would otherwise stay visible.
    stopActions();
    for (int tab = 0; tab < mainTabButton::TAB_COUNT; ++tab) {
        if (_pPages[tab]) _pPages[tab]->setVisible(tab == from || tab == to);
    }
    if (first) {
        _pPages[to]->setPosition(pageRestPosition());
        _pPages[to]->startAnimation();
    } else {
        run({slidePages(_pPages[from], _pPages[to], pageRestPosition(), to > from),
             act::call([this, from] { finishedTabChanged(from); })});
    }
}

void mainScene::finishedTabChanged(Tab left) {
    _pPages[left]->setVisible(false);
}
