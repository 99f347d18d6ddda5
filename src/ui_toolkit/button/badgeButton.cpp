/*
 * Builds a tool button from a table row that gives its picture, its caption and the item counter
 * it draws on. The counter is a pointer to a member of `UiContext`, so each badge update reads the
 * current context and no count is stored here. A change of the counter shows only after
 * `resetBadgeNum`.
 */
#include "ui_toolkit/button/badgeButton.h"

#include <array>

#include "ui_toolkit/Texts.h"
#include "ui_toolkit/UiContext.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/display/spBadge.h"
#include "ui_toolkit/panel/textRoundBox.h"

namespace {

struct Tool {
    const char* frame;
    const char* captionKey;
    /// The items that the tool uses up, if any.
    unsigned UiContext::*items = nullptr;
};

// Indexed by `TBTN_TYPE`, so the rows must keep the order of the enum. A row without a third entry
// has a null `items`, and its button starts without a badge.
constexpr std::array<Tool, badgeButton::STOP + 1> kTools{{
    {"btn_undo", "BTN_TEXT_UNDO", &UiContext::itemUndo},
    {"btn_hint", "BTN_TEXT_HINT", &UiContext::itemHint},
    {"btn_undo", "BTN_TEXT_RESET"},
    {"btn_clear", "BTN_TEXT_CLEAR"},
    {"btn_undo", "BTN_TEXT_UNDO2"},
    {"btn_search", "BTN_TEXT_SEARCH", &UiContext::itemSearch},
    {"btn_stop", "BTN_TEXT_STOP"},
}};

constexpr float kCaptionScale = 0.4f;
constexpr float kCaptionY = 5;

}  // namespace

badgeButton* badgeButton::create(TBTN_TYPE type) {
    return engine::create<badgeButton>(type);
}

bool badgeButton::init(TBTN_TYPE type) {
    // Must come before the lookup, since the type may hold any int.
    if (type < UNDO || type > STOP) return false;
    const Tool& tool = kTools[type];
    if (!spriteButton::init(tool.frame)) return false;
    _nType = type;
    _bShowBadge = tool.items != nullptr;
    place(textRoundBox::create(localized(tool.captionKey), textRoundBox::LIGHT),
          {.at = {width() / 2, kCaptionY},
           .z = zorder::kCover,
           .anchor = engine::anchor::kBottom,
           .scale = kCaptionScale});
    resetBadgeNum();
    return true;
}

void badgeButton::resetBadgeNum() {
    if (!_bShowBadge) {
        if (_pBadge) _pBadge->setVisible(false);
        return;
    }
    // The badge is made when first needed, so a tool that never shows one has no such child.
    if (!_pBadge) {
        _pBadge =
            place(spBadge::create(),
                  {.at = {width(), height()}, .z = zorder::kCover, .anchor = engine::anchor::kTopRight});
    }
    _pBadge->setNumber(itemCount());
}

int badgeButton::itemCount() const {
    const auto items = kTools[_nType].items;
    // If a badge is enabled for a tool without items, the -1 reads 0 on it.
    return items ? static_cast<int>(UiContext::current().*items) : -1;
}

void badgeButton::setPosition(engine::Point position) {
    // Any plain move thus also sets the rest position, so the press effect works without
    // `placeButton`.
    setPressOffset(kPressOffset);
    setFixedPosition(position);
}
