/*
 * Builds one button that can present either a price or a video icon above its caption. Both are
 * created in init, and showOffer switches between them, so a reused list row can change from one
 * kind of offer to the other without a new button.
 */
#include "screens/shop/shopBuyButton.h"

#include "engine/scene/Sprite.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"

using namespace engine;

namespace {
constexpr float kSqueeze = 0.7f;
constexpr float kCaptionScale = 0.7f;
constexpr float kMaxTextWidth = 130;
constexpr float kLongCaptionWidth = 91;
constexpr Point kAboveMiddle{0, 4};
}  // namespace

shopBuyButton* shopBuyButton::create() {
    return engine::create<shopBuyButton>();
}

bool shopBuyButton::init() {
    if (!spriteButton::init("btn_wood_back")) return false;
    setScale({kSqueeze, 1});
    // The button is squeezed to 0.7 of its width, and the holder's scale of 1 / 0.7 undoes that
    // for the text and icon, which would otherwise look narrow.
    Node* const holder =
        place(Node::create(), {.at = center(), .z = zorder::kContent, .scale = {1 / kSqueeze, 1}});
    _pCaption = holder->place(makeLabel("", {.size = 44, .color = palette::kDarkText, .outline = 1}),
                              {.anchor = anchor::kTop});
    _pPrice = holder->place(makeLabel("", {.size = 28, .color = palette::kDarkText}),
                            {.at = kAboveMiddle, .anchor = anchor::kBottom});
    _pVideoIcon = holder->place(Sprite::create("video_clip"),
                                {.at = kAboveMiddle, .anchor = anchor::kBottom, .scale = 0.4});
    return true;
}

void shopBuyButton::setPriceString(const std::string& price) {
    // The button may have been disabled as that of a video offer, and a paid offer has to take
    // taps again.
    setEnabled(true);
    _pPrice->setText(price);
    shrinkToWidth(_pPrice, kMaxTextWidth);
    showOffer(true, "Buy");
}

void shopBuyButton::setOn(bool on) {
    // Enabling it anew would lift the shade of a press that is under way.
    if (on != isEnabled()) setEnabled(on);
    showOffer(false, "GetItem");
}

void shopBuyButton::showOffer(bool paid, const char* captionKey) {
    _pPrice->setVisible(paid);
    _pVideoIcon->setVisible(!paid);
    _pCaption->setText(localized(captionKey));
    // A caption 180 wide takes 126 at scale 0.7 and fits within 130. One 200 wide would take 140,
    // so it is scaled to 91 / 200 = 0.455. An empty caption counts as fitting, which keeps its
    // zero width out of the division.
    const bool fits = _pCaption->width() * kCaptionScale <= kMaxTextWidth;
    _pCaption->setScale(fits ? kCaptionScale : kLongCaptionWidth / _pCaption->width());
}
