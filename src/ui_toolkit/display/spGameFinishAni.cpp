/*
 * Shows the result of a game as a large caption that pops up, holds, and then shrinks into a
 * corner of the screen. `init` builds the caption and `startAnimation`, called separately, plays
 * the sequence. At its end the node tells the current `UiContext` and removes itself, so the
 * context must live until then.
 */
#include "ui_toolkit/display/spGameFinishAni.h"

#include "engine/scene/Actions.h"
#include "ui_toolkit/UiContext.h"
#include "ui_toolkit/label/Labels.h"

namespace act = engine::act;

namespace {

struct Wording {
    const char* text;
    engine::Color color;
};

constexpr engine::Color kSand{193, 168, 133};
constexpr engine::Color kRed{253, 74, 56};

constexpr float kRestingScale = 0.5f;
constexpr float kRightMargin = 20;
/// Above the advertising banner: in the player's panel.
constexpr float kRestingY = 101;

Wording wordingOf(GAMERESULT::TRESULT result) {
    switch (result) {
        case GAMERESULT::TRESULT_CANCEL: return {localized("GAME_RESULT_CANCEL"), kSand};
        case GAMERESULT::TRESULT_DRAW: return {localized("GAME_RESULT_DRAW"), kSand};
        case GAMERESULT::TRESULT_WIN: return {localized("GAME_RESULT_WIN"), palette::kGreen};
        case GAMERESULT::TRESULT_LOSE: return {localized("GAME_RESULT_LOSE"), kRed};
        // Covers TRESULT_NONE and any unknown value, which show no text.
        default: return {"", palette::kGreen};
    }
}

}  // namespace

spGameFinishAni* spGameFinishAni::create(GAMERESULT::TRESULT result) {
    return engine::create<spGameFinishAni>(result);
}

bool spGameFinishAni::init(GAMERESULT::TRESULT result) {
    // Makes the node grow and shrink about its middle, and makes its position the middle that
    // `startAnimation` aims at the corner.
    setAnchor(engine::anchor::kCenter);
    setCascadesOpacity(true);
    const auto [text, color] = wordingOf(result);
    LabelEx* label =
        makeLabel(text, {.size = 100, .color = color, .outline = 6, .shadow = kDeepShadow, .italic = true});
    setSize(label->size());
    add(label, center(), 1);
    return true;
}

void spGameFinishAni::startAnimation() {
    const UiContext& context = UiContext::current();
    // Places the middle so that the shrunken caption ends 20 short of the right edge. With a
    // visible width of 720 and a caption 400 wide, x is 720 - 20 - 100 = 600, and the right edge
    // lies at 700.
    const engine::Point corner(context._sVisibleSize.width - kRightMargin - width() * kRestingScale / 2,
                               context.getBannerHeight() + kRestingY);
    setScale(0);
    // Grows past full size in 0.4 seconds, settles in 0.1, holds for 0.8, then shrinks and moves
    // together in 0.3: 1.6 seconds before the finish is reported.
    run({act::scaleTo(0.4f, 1.5), act::scaleTo(0.1f, 1), act::delay(0.8f),
         act::together({act::scaleTo(0.3f, kRestingScale), act::moveTo(0.3f, corner)}),
         act::call([this] { finishAnimation(); })});
}

void spGameFinishAni::finishAnimation() {
    UiContext::current().resultAnimationFinished();
    removeFromParent();
}
