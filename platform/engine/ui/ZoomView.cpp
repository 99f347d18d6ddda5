#include "engine/ui/ZoomView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kZoomPerWheelStep = 1.1f;
constexpr int kPinchFingers = 2;

}  // namespace

ZoomView::ZoomView() {
    setInertia(false);
}

void ZoomView::setZoomLimits(float least, float most) {
    _leastZoom = least;
    _mostZoom = std::max(least, most);
    setZoom(zoom());
}

void ZoomView::zoomAbout(Point pivot, float zoom) {
    const float before = this->zoom();
    zoom = std::clamp(zoom, _leastZoom, _mostZoom);
    if (zoom == before) return;
    content()->setScale(zoom);
    scrollTo(pivot + (offset() - pivot) * (zoom / before));
    if (delegate()) delegate()->scrollViewDidZoom(this);
}

bool ZoomView::onTouchBegan(const Touch& touch) {
    if (touchCount() == kPinchFingers) return false;
    _fingers[touch.id] = toLocal(touch.position);
    if (touchCount() == kPinchFingers) {
        stopScrolling();
    } else {
        beginDrag(touch);
    }
    return true;
}

void ZoomView::onTouchMoved(const Touch& touch) {
    if (touchCount() == kPinchFingers) {
        pinch(touch);
    } else {
        _fingers[touch.id] = toLocal(touch.position);
        drag(touch);
    }
}

void ZoomView::pinch(const Touch& touch) {
    const Point& first = _fingers.begin()->second;
    const Point& second = _fingers.rbegin()->second;
    const float spanBefore = first.distanceTo(second);
    _fingers[touch.id] = toLocal(touch.position);
    if (spanBefore > 0) zoomAbout((first + second) / 2, zoom() * first.distanceTo(second) / spanBefore);
}

void ZoomView::onTouchEnded(const Touch& touch) {
    lift(touch);
}

void ZoomView::onTouchCancelled(const Touch& touch) {
    lift(touch);
}

void ZoomView::lift(const Touch& touch) {
    _fingers.erase(touch.id);
    endDrag(touch);
}

bool ZoomView::onWheel(const Wheel& wheel) {
    zoomAbout(toLocal(wheel.position), zoom() * std::pow(kZoomPerWheelStep, wheel.steps));
    return true;
}

}  // namespace engine
