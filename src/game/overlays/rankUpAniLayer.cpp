#include "game/overlays/rankUpAniLayer.h"

#include <algorithm>

#include "_common/text/NumberText.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/scene/gameScene.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/Plates.h"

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
constexpr engine::Size kPlatePadding{100, -10};
/// The figures stand above the middle of their label, and the gap has an arrow to its left.
constexpr engine::Point kCountPlateShift{0, 13};
constexpr engine::Point kGapPlateShift{-20, 13};

}  // namespace

rankUpAniLayer* rankUpAniLayer::create(int oldRank, int newRank) {
    return engine::create<rankUpAniLayer>(oldRank, newRank);
}

bool rankUpAniLayer::init(int oldRank, int newRank) {
    _nOldRank = oldRank;
    _nNewRank = newRank;
    _nStep = std::max(getGap() / kCountSteps, 1);
    _nShown = std::max(oldRank - 1, newRank);
    setPosition(gameScene::getPlayArea().center());
    _pLabel = place(makeDigits(kRimmedDigits, INT2COMMASTR(_nShown), kShadow),
                    {.color = palette::kGreen, .visible = false});
    putOnPlate(_pLabel, kPlatePadding, palette::kDark, kCountPlateShift);
    after(kStartDelay, [this] { getGap() > 1 ? startAni() : showLabel(); });
    return true;
}

void rankUpAniLayer::showLabel() {
    _pLabel->setVisible(true);
    after(kPauseAfterSinglePlace, [this] { startGapAni(); });
}

void rankUpAniLayer::startAni() {
    const int steps = getGap() / _nStep + 1;
    run(act::forever({act::delay(1.0f / static_cast<float>(steps)), act::call([this] { stepAni(); })}),
        kCountAction);
}

void rankUpAniLayer::stepAni() {
    playFx(FX_RANK_STEP);
    _nShown = std::max(_nShown - _nStep, _nNewRank);
    _pLabel->setText(INT2COMMASTR(_nShown));
    putOnPlate(_pLabel, kPlatePadding, palette::kDark, kCountPlateShift);
    _pLabel->setVisible(true);
    if (_nShown > _nNewRank) return;
    stopAction(kCountAction);
    after(kPauseAfterCount, [this] { startGapAni(); });
}

void rankUpAniLayer::startGapAni() {
    playFx(FX_RANKUP);
    _pLabel->setText(INT2COMMASTR(getGap()));
    _pLabel->setColor(kGapColor);
    putOnPlate(_pLabel, kPlatePadding, palette::kDark, kGapPlateShift);
    _pLabel
        ->place(engine::Sprite::create("btn_back"), {.at = {-30, _pLabel->height() / 2 + 13},
                                                     .z = zorder::kFace,
                                                     .scale = {0.7, 0.4},
                                                     .color = palette::kGreen})
        ->setRotation(90);
    _pLabel->setPosition({20, 0});
    run({act::on(_pLabel, act::moveBy(0.5f, {0, 70})), act::call([this] { finished(); })});
}
