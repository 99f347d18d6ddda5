#include "ui_toolkit/popup/popupBase.h"

#include "engine/scene/Actions.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/UiContext.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/panel/Plates.h"

namespace {
constexpr float kCloseButtonScale = 0.8f;
}

void addToCurrentLayer(engine::Node* node, int z) {
    if (engine::Node* layer = UiContext::current()._pCurLayer) layer->add(node, z);
}

popupBase::popupBase() {
    UiContext::current().insertPopup(this);
}

popupBase::~popupBase() {
    leavePopupStack();
}

void popupBase::onClose() {
    playFx(FX_CLICK);
    removeFromParent();
}

void popupBase::leavePopupStack() {
    if (UiContext* context = UiContext::peek()) context->removePopup(this);
}

spriteButton* popupBase::addBackdrop(int dimOpacity) {
    return addDimmedBlocker(this, UiContext::current()._sWinSize, dimOpacity);
}

spriteButton* popupBase::addCloseButton(engine::Node* panel, engine::Point topRight) {
    return placeButton(panel, spriteButton::create("btn_close"),
                       {.at = topRight,
                        .z = zorder::kCorner,
                        .anchor = engine::anchor::kTopRight,
                        .scale = kCloseButtonScale},
                       [this] { onClose(); });
}

void popupBase::popIn(engine::Node* panel, float seconds) {
    panel->setScale(0);
    panel->run(engine::act::scaleTo(seconds, 1));
    playFx(FX_OPEN_POPUP);
}

engine::Point popupBase::windowCenter(float lift) {
    return UiContext::current()._sWinSize.center() + engine::Point(0, lift);
}
