#include "ui_toolkit/scene/_basePopupLayer.h"

#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/panel/Plates.h"

void _basePopupLayer::showNoTouch(bool onTop, std::function<void()> callback) {
    if (!_pNoTouch) _pNoTouch = add(makeTouchBlocker(size()));
    _pNoTouch->setZ(onTop ? zorder::kBlocker : zorder::kBack);
    _pNoTouch->onTap(std::move(callback));
}

void _basePopupLayer::hideNoTouch() {
    if (_pNoTouch) _pNoTouch->removeFromParent();
    _pNoTouch = nullptr;
}

bool _basePopupLayer::onBackKey() {
    if (_queuePopupLayer.empty() || _queuePopupLayer.back() != this) return false;
    onAndroidBackPress();
    return true;
}

void _basePopupLayer::onClose() {
    removeSelfFromPopupQueue();
    removeFromParent();
}
