/*
 * Builds small pieces for the strips; the arrow key and the inset are returned unattached, for the
 * caller to add.
 */
#include "game/panels/PanelParts.h"

#include "engine/scene/NineSlice.h"
#include "ui_toolkit/Palette.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/panel/Plates.h"

void addBackButton(engine::Node* title, std::function<void()> handler) {
    // Half of TITLE_LEFT centres the button in the 100 that titles keep free on the left.
    placeBackButton(title, {TITLE_LEFT / 2, title->height() / 2}, withClick(std::move(handler)));
}

spriteButton* makeArrowKey(const char* frame, bool toLeft) {
    constexpr float kKeyScale = 0.6f;
    /// The key's top lies above its middle, since its front edge shows.
    constexpr engine::Point kTopOffset{0, 4};
    spriteButton* key = spriteButton::create("main_tab_btn_back");
    key->setScale(kKeyScale);
    // The arrow is the key's child and shrinks with it, so its offset of 4 appears as 2.4. Only
    // the arrow is mirrored, not the key.
    key->place(engine::Sprite::create(frame),
               {.at = key->center() + kTopOffset, .z = zorder::kContent, .color = palette::kBrown})
        ->setFlipped(toLeft, false);
    return key;
}

engine::Node* makeInset(engine::Size size) {
    constexpr int kOpacity = 110;
    engine::Node* inset = makeRoundBox(size, palette::kDark);
    inset->setOpacity(kOpacity);
    return inset;
}
