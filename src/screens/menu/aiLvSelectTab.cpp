/*
 * Draws one button per computer level and keeps the chosen level in the game manager. `onClickLv`
 * is the single way to select: it paints all buttons, and then stores and reports the level if it
 * is a new one. `init` uses it too, to mark the saved level.
 */
#include "screens/menu/aiLvSelectTab.h"

#include "game/GameManager.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/Plates.h"

using engine::Point;

namespace {

constexpr float kHeight = 84;
constexpr float kSideMargins = 60;
constexpr engine::Size kButtonSize{78, 78};
constexpr engine::Color kRimColor{0, 255, 0};
constexpr float kDigitDrop = 12;
constexpr Point kLevelPressOffset{2, -2};

// The colours and the opacity that set the chosen level apart from the others.
struct Look {
    engine::Color button;
    engine::Color digit;
    int plateOpacity;
};
constexpr Look kSelected{{180, 255, 180}, {80, 255, 80}, 180};
constexpr Look kIdle{{80, 80, 80}, {140, 140, 140}, 140};

}  // namespace

aiLvSelectTab* aiLvSelectTab::create() {
    return engine::create<aiLvSelectTab>();
}

bool aiLvSelectTab::init() {
    setSize({gameManager()._sVisibleSize.width - kSideMargins, kHeight});
    setAnchor(engine::anchor::kBottom);
    // The width is shared out evenly and each button stands in the middle of its part: with a
    // pitch of 100, the centres are at 50, 150, 250 and so on.
    const float pitch = width() / AI_LEVEL_COUNT;
    for (int level = 0; level < AI_LEVEL_COUNT; ++level) {
        _buttons[level] = makeLvBtn(level, {pitch * (level + 0.5), kHeight / 2});
    }
    // This level equals the stored one, so the call just paints the buttons; nothing is saved and
    // no listener is called.
    onClickLv(gameManager().AiLevel);
    return true;
}

aiLvSelectTab::SLevelButton aiLvSelectTab::makeLvBtn(int level, Point position) {
    engine::NineSlice* const rim = makeRoundEdge(kButtonSize, kRimColor);
    // The negative order puts the plate behind the rim that it is a child of.
    Node* const plate = rim->add(makeRoundBox(kButtonSize, engine::kBlack), rim->center(), -zorder::kFace);
    // Levels count from 0 inside and from 1 on the button: level 0 reads "1".
    Node* const label =
        rim->place(makeDigits(kRimmedDigits, std::to_string(level + 1), kShadow),
                   {.at = rim->center() - Point(0, kDigitDrop), .z = zorder::kContent, .scale = 0.86});
    const auto choose = [this, level] {
        playFx(FX_AI_LEVEL);
        onClickLv(level);
    };
    spriteButton* const button = placeButton(this, spriteButton::create(rim),
                                             {.at = position, .z = zorder::kFace}, choose, kLevelPressOffset);
    return {button, plate, label};
}

void aiLvSelectTab::onClickLv(int level) {
    for (int index = 0; index < AI_LEVEL_COUNT; ++index) {
        const Look& look = index == level ? kSelected : kIdle;
        _buttons[index].button->setColor(look.button);
        _buttons[index].label->setColor(look.digit);
        _buttons[index].plate->setOpacity(look.plateOpacity);
    }
    // The painting above must come before this return, or `init` would leave the buttons unmarked.
    if (level == gameManager().AiLevel) return;
    // Stored and saved before the listener is called, so that whatever it refreshes already finds
    // the new level.
    gameManager().AiLevel = level;
    gameManager().saveAllData();
    if (_fnListener) _fnListener(level);
}
