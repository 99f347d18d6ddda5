/*
 * Builds a wooden button whose type picks the caption, shrunk where needed to fit the board.
 */
#include "ui_toolkit/button/woodTextButton.h"

#include <array>

#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"

namespace {

// Indexed by `TBTN_TYPE`, so the keys must keep the order of the enum.
constexpr std::array<const char*, woodTextButton::CANCEL + 1> kCaptionKeys{
    "BTN_TEXT_PUT",    "BTN_TEXT_REMATCH",  "BTN_TEXT_REVIEW", "BTN_TEXT_EXIT",
    "BTN_TEXT_RESIGN", "BTN_TEXT_REQ_DRAW", "BTN_TEXT_ACCEPT", "BTN_TEXT_REJECT",
    "BTN_TEXT_RETRY",  "BTN_TEXT_NEXT",     "BTN_TEXT_CANCEL"};

constexpr float kCaptionMargins = 60;

}  // namespace

woodTextButton* woodTextButton::create(TBTN_TYPE type) {
    return engine::create<woodTextButton>(type);
}

bool woodTextButton::init(TBTN_TYPE type) {
    if (!spriteButton::init("btn_wood_back")) return false;
    _nType = type;
    // A type outside the table still makes a button, with an empty caption.
    const char* text = type >= PUT && type <= CANCEL ? localized(kCaptionKeys[type]) : "";
    LabelEx* caption = makeLabel(text, {.size = 44, .color = palette::kDarkText, .outline = 1});
    // The margins count for both sides together: a board 240 wide leaves 180 for the caption.
    shrinkToWidth(add(caption, center(), zorder::kContent), width() - kCaptionMargins);
    return true;
}
