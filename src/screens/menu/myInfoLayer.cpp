/*
 * Fills the profile card from the bottom up with the record, a strip and the player's panel. After
 * that the two halves are refreshed apart: changeAI() renews the record and its caption,
 * changeGCInfo() the player. A new avatar is not shown directly but goes through a refresh of the
 * main menu.
 */
#include "screens/menu/myInfoLayer.h"

#include "game/GameManager.h"
#include "game/GameTexts.h"
#include "game/Navigation.h"
#include "game/panels/panelUser.h"
#include "screens/avatars/avataPopup.h"
#include "screens/menu/gameResultLayer.h"
#include "screens/popups/helpPopup.h"
#include "ui_toolkit/Texts.h"
#include "ui_toolkit/button/spriteButton.h"

namespace {
constexpr float kNaturalProfileHeight = 450;
constexpr float kBareStripHeight = 12;
}  // namespace

myInfoLayer* myInfoLayer::create(engine::Size size, bool compareWithComputer) {
    return engine::create<myInfoLayer>(size, compareWithComputer);
}

bool myInfoLayer::init(engine::Size size, bool compareWithComputer) {
    if (!initCard(size, kNaturalProfileHeight)) return false;
    placeButton(
        getEdge(), spriteButton::create("btn_help"),
        {.at = {getEdge()->width() - 14, 10}, .z = zorder::kFront, .anchor = engine::anchor::kBottomRight},
        [] { helpPopup::create(true); });

    // The second arguments are squeezes: at the least spacing of 15 the gaps come to 5, 3 and 0,
    // and the column ends 1 below the top of the player's panel.
    _pResults = stack(gameResultLayer::create(0), 10);
    Node* const strip = stack(makeColumnStrip(compareWithComputer ? CAPTION_HEIGHT : kBareStripHeight), 12);
    // Without the comparison _pCaption stays null and the strip is a bare 12 high line.
    if (compareWithComputer) _pCaption = addCaption(strip);

    _pPlayer = stack(panelUser::create(panelUser::PANEL_MY_INFO), 15);
    _pPlayer->enableMark(true);
    _pPlayer->setClickCallback(false, [this] { avataPopup::create()->_pDelegate = this; });
    finishColumn(16);

    // Fills the caption, which was created empty, and needs _pResults to exist.
    changeAI();
    return true;
}

void myInfoLayer::changeAI() {
    if (_pCaption) setCaption(_pCaption, relativeRecordsText());
    _pResults->resetUI();
}

void myInfoLayer::changeGCInfo() {
    _pPlayer->resetUserInfo();
}

void myInfoLayer::avataChanged() {
    refreshMainMenu();
}
