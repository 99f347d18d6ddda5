/*
 * Plays the gain in rank as a chain of delayed steps on one label. After a pause, a gap above 1 is
 * counted down by startAni and stepAni, while a smaller one is shown at once by showLabel. Both
 * ways lead to startGapAni, which turns the label into the number of places gained, lifts it and
 * removes the layer.
 */
#include "game/overlays/rankUpAniLayer.h"

#include <algorithm>

#include "_common/text/NumberText.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/scene/gameScene.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"

namespace act = engine::act;

namespace {

/// Leaves the stage to the result banner first.
constexpr float kStartDelay = 1.5f;
/// The count takes about this many steps, and a second, whatever the gap.
constexpr int kCountSteps = 12;
constexpr const char* kCountAction = "count";
constexpr float kPauseAfterCount = 0.8f;
constexpr float kPauseAfterSinglePlace = 1;
constexpr engine::Color kGapColor{150, 237, 50};
constexpr int kLabelZ = 50;

}  // namespace

rankUpAniLayer* rankUpAniLayer::create(int oldRank, int newRank) {
    return engine::create<rankUpAniLayer>(oldRank, newRank);
}

bool rankUpAniLayer::init(int oldRank, int newRank) {
    _nOldRank = oldRank;
    _nNewRank = newRank;
    // A gap of 30 gives steps of 2. Gaps below 12 would divide to 0, and the count would never
    // arrive, hence the minimum of 1.
    _nStep = std::max(getGap() / kCountSteps, 1);
    // The count begins one place above the old rank, but never passes the new one.
    _nShown = std::max(oldRank - 1, newRank);
    // Over the board: the window's middle may lie on the result buttons.
    setPosition(gameScene::getPlayArea().center());
    _pLabel = place(makeDigits(kRimmedDigits, INT2COMMASTR(_nShown), kShadow),
                    {.z = kLabelZ, .color = palette::kGreen, .visible = false});
    after(kStartDelay, [this] { getGap() > 1 ? startAni() : showLabel(); });
    return true;
}

void rankUpAniLayer::showLabel() {
    _pLabel->setVisible(true);
    after(kPauseAfterSinglePlace, [this] { startGapAni(); });
}

void rankUpAniLayer::startAni() {
    // Spreads the steps over about a second: a gap of 30 in steps of 2 gives 16 intervals of 1/16
    // second.
    const int steps = getGap() / _nStep + 1;
    run(act::forever({act::delay(1.0f / static_cast<float>(steps)), act::call([this] { stepAni(); })}),
        kCountAction);
}

void rankUpAniLayer::stepAni() {
    playFx(FX_RANK_STEP);
    // The last step may be shorter than the others, so that the count lands exactly on the new
    // rank.
    _nShown = std::max(_nShown - _nStep, _nNewRank);
    _pLabel->setText(INT2COMMASTR(_nShown));
    _pLabel->setVisible(true);
    if (_nShown > _nNewRank) return;
    // The action repeats forever; if it were not stopped here, each further step would schedule
    // the closing animation again.
    stopAction(kCountAction);
    after(kPauseAfterCount, [this] { startGapAni(); });
}

void rankUpAniLayer::startGapAni() {
    playFx(FX_RANKUP);
    // The new text comes first, because the arrow is placed by the label's height. The arrow is
    // the label's child and rises with it.
    _pLabel->setText(INT2COMMASTR(getGap()));
    _pLabel->setColor(kGapColor);
    _pLabel
        ->place(engine::Sprite::create("btn_back"), {.at = {-30, _pLabel->height() / 2 + 13},
                                                     .z = zorder::kFace,
                                                     .scale = {0.7, 0.4},
                                                     .color = palette::kGreen})
        ->setRotation(90);
    _pLabel->setPosition({20, 0});
    run({act::on(_pLabel, act::moveBy(0.5f, {0, 70})), act::call([this] { finished(); })});
}
