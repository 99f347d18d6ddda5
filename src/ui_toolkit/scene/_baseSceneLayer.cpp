#include "ui_toolkit/scene/_baseSceneLayer.h"

#include "ui_toolkit/UiContext.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/panel/Plates.h"
#include "ui_toolkit/scene/_basePopupLayer.h"

_baseSceneLayer::_baseSceneLayer() {
    _pCurBaseSceneLayer = this;
}

_baseSceneLayer::~_baseSceneLayer() {
    retire();
}

bool _baseSceneLayer::init() {
    UiContext::current()._pCurLayer = this;
    return true;
}

void _baseSceneLayer::showNoTouch(bool withIndicator, int zOrder) {
    setIndicatorShown(withIndicator);
    if (!_pNoTouch) _pNoTouch = add(makeTouchBlocker(size()));
    _pNoTouch->setZ(zOrder);
}

void _baseSceneLayer::hideNoTouch() {
    setIndicatorShown(false);
    if (_pNoTouch) _pNoTouch->removeFromParent();
    _pNoTouch = nullptr;
}

bool _baseSceneLayer::onBackKey() {
    if (!_basePopupLayer::_queuePopupLayer.empty()) return false;
    onAndroidBackPress();
    return true;
}

void _baseSceneLayer::onRemoved() {
    retire();
    UiContext* context = UiContext::peek();
    if (context && context->_pCurLayer == this) context->_pCurLayer = nullptr;
}

void _baseSceneLayer::setIndicatorShown(bool shown) {
    if (shown == _bIndicatorShown) return;
    _bIndicatorShown = shown;
    if (shown) {
        UiContext::current().showIndicator(this);
    } else {
        UiContext::current().hideIndicator(this);
    }
}

void _baseSceneLayer::retire() {
    if (_pCurBaseSceneLayer == this) _pCurBaseSceneLayer = nullptr;
}
