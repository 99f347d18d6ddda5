/*
 * Keeps a single spinner on the current layer. `start` reuses the living one where it can and
 * attaches it if it has no parent, so calling it again only changes whether touches are blocked.
 * Calls are not counted: one `stop` ends the indicator, however often it was started.
 */
#include "screens/popups/uiIndicator.h"

#include "engine/scene/Actions.h"
#include "ui_toolkit/UiContext.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/panel/Plates.h"

using namespace engine;

uiIndicator* uiIndicator::start(bool block) {
    const UiContext& context = UiContext::current();
    // One on the scene that is being replaced would vanish with it.
    if (_this && _this->parent() != context._pCurLayer) stop();
    uiIndicator* const indicator = _this ? _this : create();
    if (!indicator->parent() && context._pCurLayer) {
        context._pCurLayer->add(indicator, context._sWinSize.center(), zorder::kIndicator);
    }
    indicator->setBlock(block);
    return indicator;
}

void uiIndicator::stop() {
    if (_this) _this->removeFromParent();
}

uiIndicator* uiIndicator::create() {
    return engine::create<uiIndicator>();
}

bool uiIndicator::init() {
    constexpr float kDegreesPerSecond = 150;
    place(makeRoundBox({200, 120}, kBlack), {.z = 10, .anchor = anchor::kCenter, .opacity = 180});
    Sprite* const spinner = add(Sprite::create("indicator"), 20);
    spinner->setFlipped(true, false);
    // Turns by 150 degrees each second without end, so a full turn takes 360 / 150 = 2.4 seconds.
    spinner->run(act::forever({act::rotateBy(1, kDegreesPerSecond)}));
    // Made once at window size; `setBlock` merely switches it on and off.
    _pBlocker = place(makeTouchBlocker(UiContext::current()._sWinSize),
                      {.z = zorder::kRaised, .anchor = anchor::kCenter});
    return true;
}

void uiIndicator::setBlock(bool block) {
    _pBlocker->setEnabled(block);
}
