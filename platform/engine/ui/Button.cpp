/*
 * Follows one finger from touch to tap, while passing touches on to a surrounding scroll view that
 * may turn the press into a drag. The finger and the pressed state are set together on touch and
 * cleared together on release, cancellation or disabling.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Reach.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

ScrollView* scrollerAround(const Node& node) {
    for (Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        auto* scroller = dynamic_cast<ScrollView*>(ancestor);
        // A scroll view with touch disabled is passed over in favour of one further out.
        if (scroller && scroller->isTouchEnabled()) return scroller;
    }
    return nullptr;
}

}  // namespace

Button::Button() {
    setAnchor(anchor::kCenter);
    setCascadesColor(true);
    setCascadesOpacity(true);
    setTouchEnabled(true);
}

void Button::setEnabled(bool enabled) {
    setTouchEnabled(enabled);
    if (enabled) return;
    _finger.reset();
    setPressed(false);
}

bool Button::onTouchBegan(const Touch& touch) {
    // A second finger is swallowed, and counts for nothing.
    if (_finger) return true;
    _finger = touch.id;
    // Taken before the press is shown, since its hook may change the button's shape.
    _restingBounds = worldBounds();
    _scroller = scrollerAround(*this);
    if (_scroller) _scroller->beginDrag(touch);
    setPressed(true);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    // The scroll view goes first, so that isDragging already reflects this movement.
    if (_scroller) _scroller->drag(touch);
    if (touch.id != _finger) return;
    const bool scrolls = _scroller && _scroller->isDragging();
    setPressed(!scrolls && (_restingBounds.contains(touch.position) || hitTest(touch.position)));
}

void Button::onTouchEnded(const Touch& touch) {
    // Decided before letGo, which clears both the finger and the pressed state. The handler then
    // runs on a released button.
    const bool tapped = touch.id == _finger && _pressed && isStillReachable(*this, touch);
    letGo(touch);
    if (tapped) performTap();
}

void Button::performTap() {
    // A copy, because the handler may replace itself.
    if (const auto handler = _tapHandler) handler();
}

void Button::onTouchCancelled(const Touch& touch) {
    letGo(touch);
}

void Button::letGo(const Touch& touch) {
    if (_scroller) _scroller->endDrag(touch);
    if (touch.id != _finger) return;
    _finger.reset();
    setPressed(false);
}

void Button::setPressed(bool pressed) {
    // The hooks run only on a real change, so repeated moves do not set them off again.
    if (pressed == _pressed) return;
    _pressed = pressed;
    if (pressed) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

}  // namespace engine
