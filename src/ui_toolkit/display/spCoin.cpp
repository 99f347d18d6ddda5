/*
 * Lays out a coin picture with an amount to its right, and sizes the node to hold both.
 */
#include "ui_toolkit/display/spCoin.h"

#include "_common/text/NumberText.h"
#include "engine/scene/Sprite.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"

namespace {
constexpr engine::Size kCoinSize{64, 64};
constexpr float kCoinScale = 0.52f;
constexpr engine::Point kAmountStart{70, 26};
constexpr engine::Point kPlusEnd{-4, 26};
}  // namespace

spCoin* spCoin::create(int amount) {
    return engine::create<spCoin>(amount);
}

bool spCoin::init(int amount) {
    place(engine::Sprite::create("coin_100"),
          {.at = kCoinSize.center(), .z = zorder::kFace, .scale = kCoinScale});
    _pAmount = place(makeDigits(kPlainDigits),
                     {.at = kAmountStart, .z = zorder::kContent, .anchor = engine::anchor::kLeft});
    change(amount);
    return true;
}

void spCoin::change(int amount) {
    _pAmount->setText(INT2COMMASTR(amount));
    // The amount is anchored at its left edge, so it grows to the right and the width has to
    // follow: 70 plus a text of 80 makes 150.
    setSize({kAmountStart.x + _pAmount->width(), kCoinSize.height});
}

void spCoin::addPlus() {
    // The plus ends at x = -4, left of the node's origin, so the node's size does not include it.
    // Each call adds another plus.
    place(makeDigits(kPlainDigits, "+", kShadow),
          {.at = kPlusEnd, .z = zorder::kContent, .anchor = engine::anchor::kRight});
    _pAmount->setShadow(kShadow);
}
