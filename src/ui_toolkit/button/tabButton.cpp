/*
 * Builds the key of a tab bar and switches it between its idle and selected looks.
 */
#include "ui_toolkit/button/tabButton.h"

#include "engine/scene/Sprite.h"
#include "ui_toolkit/ZOrder.h"

namespace {
constexpr int kIdleOpacity = 160;
constexpr int kHighlightOpacity = 42;
}  // namespace

bool tabButton::initKey() {
    if (!spriteButton::init("main_tab_btn_back")) return false;
    _pHighlight = getFace()->place(engine::Sprite::create("main_tab_select"),
                                   {.at = center(), .z = zorder::kRaised, .opacity = kHighlightOpacity});
    // Names this class's version, because an override may use children that the subclass has not
    // made yet, as the icon of `shopTabButton`.
    tabButton::select(false);
    return true;
}

void tabButton::select(bool selected) {
    getFace()->setOpacity(selected ? engine::kOpaque : kIdleOpacity);
    // The enabled state is the selection itself, which `isSelected` reads back. A selected tab is
    // disabled without the dark copy, so it stays bright.
    setEnabled(!selected, false);
    _pHighlight->setVisible(selected);
}
