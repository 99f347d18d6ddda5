/*
 * A bar near the top of the play area that shows one notice at a time. Every change goes through
 * setMessage, which first undoes the previous notice's timer, guard and blinking, so that none of
 * them can act on the new text.
 */
#include "game/overlays/messageLayer.h"

#include <algorithm>

#include "_common/time/zumbraTimer.h"
#include "engine/scene/Actions.h"
#include "engine/scene/ColorBox.h"
#include "game/scene/gameScene.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/Plates.h"

namespace {

constexpr const char* kHideTimer = "MSG_VIEW";
constexpr float kHeight = 120;
constexpr float kTopDistance = 200;
constexpr float kMargins = 20;

}  // namespace

messageLayer* messageLayer::create() {
    return engine::create<messageLayer>();
}

bool messageLayer::init() {
    const engine::Rect area = gameScene::getPlayArea();
    setSize({area.width, kHeight});
    setAnchor(engine::anchor::kTop);
    setPosition({area.width / 2, area.height - kTopDistance});
    setVisible(false);

    add(makeDarkBar(size()));
    _pLabel = add(makeLabel({}, {.size = 36, .color = palette::kLightText, .width = width() - kMargins}),
                  center(), zorder::kContent);
    return true;
}

void messageLayer::setMessage(const std::string& text, double seconds) {
    zumbraTimer::stopTimer(kHideTimer);
    _shown.revoke();
    _pLabel->stopActions();
    setVisible(!text.empty());
    if (text.empty()) return;

    _pLabel->setText(text);
    // Tall texts shrink to the 100 that the margins leave, so one 200 high gets scale 0.5; shorter
    // ones are never enlarged.
    _pLabel->setScale(std::min(1.0f, (kHeight - kMargins) / _pLabel->height()));
    // Blinking may have been stopped while the label was invisible.
    _pLabel->setVisible(true);
    if (seconds > 0) {
        // When time is up, the empty text takes the early return above and hides the bar.
        zumbraTimer::startTimer(kHideTimer, seconds, false, _shown.guard([this] { setMessage({}, 0); }));
    } else {
        _pLabel->run(engine::act::forever({engine::act::blink(1, 1)}));
    }
}
