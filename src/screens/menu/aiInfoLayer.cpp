/*
 * Stacks the computer player's panel, the level buttons and a caption into one card. A new level
 * travels from the buttons to the panel and then to the owner's callback.
 */
#include "screens/menu/aiInfoLayer.h"

#include "game/panels/panelUser.h"
#include "screens/menu/aiLvSelectTab.h"
#include "ui_toolkit/Texts.h"

namespace {
constexpr float kNaturalHeight = 306;
}

aiInfoLayer* aiInfoLayer::create(engine::Size size) {
    return engine::create<aiInfoLayer>(size);
}

bool aiInfoLayer::init(engine::Size size) {
    if (!initCard(size, kNaturalHeight)) return false;

    panelUser* const computer = stack(panelUser::create(panelUser::PANEL_AI_INFO), 15);
    stack(aiLvSelectTab::create(), 12)->addTouchListener([this, computer](int) {
        // The buttons have stored the new level before they call this. The callback is optional
        // and is looked up at the time of the change, so it may be set after `init`.
        computer->resetUserInfo();
        if (_fnAiChanged) _fnAiChanged();
    });
    setCaption(addCaption(stack(makeColumnStrip(CAPTION_HEIGHT), 0)), localized("MSG_SELECT_AI_LEVEL"));
    finishColumn(10);
    return true;
}
