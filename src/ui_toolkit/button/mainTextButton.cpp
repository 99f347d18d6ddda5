/*
 * Builds a menu button from a table row that holds its stretch, tint, caption and optional icon.
 * All kinds share one board picture, and the whole button is scaled unevenly to give each its
 * shape. That scale also acts on the children, so captions and icons are given the inverse scale
 * to keep their proportions. With an icon, the caption moves from the middle to the bottom edge.
 */
#include "ui_toolkit/button/mainTextButton.h"

#include <array>

#include "engine/scene/Sprite.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"

using engine::Point;
using engine::Scale;

namespace {

// The defaults also serve a type outside the table, which gets a button with an empty caption and
// no icon.
struct Look {
    const char* captionKey = nullptr;
    Scale stretch = {};
    float captionScale = 1;
    const char* icon = nullptr;
    float iconScale = 1;
    engine::Color tint = palette::kRedWood;
    /// Of the caption and the icon, from the middle.
    Point shift = {};

    /// The scale that makes a child of the stretched button appear at `scale`.
    Scale undistorted(float scale) const { return {scale / stretch.x, scale / stretch.y}; }
};

// Indexed by `TBTN_TYPE`, so the rows must keep the order of the enum.
constexpr std::array<Look, mainTextButton::QUIZ_PLAY + 1> kLooks{{
    {"BTN_TEXT_MATCH"},
    {"BTN_TEXT_AUTO_MATCH", {1, 1.3}},
    {"BTN_TEXT_CHANNEL", {0.3, 1.1}, 0.46f, "btn_over_channel", 0.6f},
    {"BTN_TEXT_WATCH", {0.3, 1.1}, 0.46f, "btn_over_watch", 0.56f},
    {"BTN_TEXT_RECORD", {0.3, 1.1}, 0.46f, "btn_over_record", 0.52f},
    {"BTN_TEXT_RECORD", {0.3, 1.0}, 0.46f, "btn_over_record", 0.52f},
    {.captionKey = "Rank", .stretch = {0.52, 2.8}, .tint = {100, 100, 160}, .shift = {0, 22}},
    {"BTN_TEXT_QUIZ_PLAY", {0.46, 1.0}, 0.54f},
}};

/// In the button's own space.
constexpr float kMaxCaptionWidth = 390;
constexpr float kCaptionYUnderIcon = 3;
constexpr float kIconLift = 10;
constexpr int kIconOpacity = 192;

LabelEx* makeCaption(const Look& look) {
    LabelEx* caption =
        makeLabel(look.captionKey ? localized(look.captionKey) : "",
                  {.size = 54, .color = palette::kLightText, .outline = 1, .shadow = kDeepShadow});
    // The limit is converted to the size seen outside the button, because the caption has its
    // undistorted scale at this point. With a stretch of 0.3 it is 390 * 0.3 = 117, which the
    // division by 0.3 in the next step turns back into 390 of the button's own units.
    shrinkToWidth(caption, kMaxCaptionWidth * look.stretch.x, look.captionScale);
    caption->setScale(look.undistorted(caption->scale().x));
    return caption;
}

}  // namespace

mainTextButton* mainTextButton::create(TBTN_TYPE type) {
    return engine::create<mainTextButton>(type);
}

bool mainTextButton::init(TBTN_TYPE type) {
    if (!spriteButton::init("btn_back_wood2")) return false;
    _nType = type;
    const Look look = type >= MATCH && type <= QUIZ_PLAY ? kLooks[type] : Look();
    setScale(look.stretch);
    getFace()->setColor(look.tint);

    // The shift is stretched too: the 22 of RANKING appears as 61.6 at its vertical stretch of
    // 2.8.
    const Point middle = center() + look.shift;
    LabelEx* caption = add(makeCaption(look), middle, zorder::kContent);
    if (look.icon) {
        place(engine::Sprite::create(look.icon), {.at = middle + Point(0, kIconLift),
                                                  .z = zorder::kFace,
                                                  .scale = look.undistorted(look.iconScale),
                                                  .opacity = kIconOpacity});
        caption->setAnchor(engine::anchor::kBottom);
        caption->setPosition({middle.x, kCaptionYUnderIcon});
    }
    return true;
}
