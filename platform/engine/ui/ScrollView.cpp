#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

/// How far a touch moves before it scrolls.
constexpr float kDragThreshold = 10;

/// Units a second.
constexpr float kSlowestFling = 120;
constexpr float kFastestFling = 9000;
constexpr float kFlingSeconds = 1.2f;
/// An attenuated glide starts at this many times its mean speed.
constexpr float kAttenuation = 4;

constexpr float kWheelStep = 120;
constexpr float kWheelSeconds = 0.25f;

}  // namespace

ScrollView* ScrollView::create(Size viewSize) {
    ScrollView* view = make<ScrollView>();
    view->setSize(viewSize);
    return view;
}

ScrollView::ScrollView() : _content(add(Node::create())) {
    setClipsChildren(true);
    setTouchEnabled(true);
    setUpdating(true);
}

void ScrollView::setContentSize(Size size) {
    _wantedContentSize = size;
    _content->setSize({std::max(size.width, width()), std::max(size.height, height())});
}

void ScrollView::setSize(Size viewSize) {
    Node::setSize(viewSize);
    setContentSize(_wantedContentSize);
}

void ScrollView::setOffset(Point offset) {
    if (offset == this->offset()) return;
    _content->setPosition(offset);
    onScrolled();
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

void ScrollView::scrollTo(Point offset, float seconds, bool attenuated) {
    _glide.reset();
    if (seconds > 0) {
        _glide = Glide{this->offset(), clamped(offset), seconds, attenuated};
    } else {
        setOffset(clamped(offset));
    }
}

void ScrollView::update(float seconds) {
    if (!_glide) return;
    _glide->elapsed += seconds;
    const Glide glide = *_glide;
    const float left = std::max(1 - glide.elapsed / glide.duration, 0.0f);
    if (left == 0) _glide.reset();
    setOffset(glide.to + (glide.from - glide.to) * (glide.attenuated ? std::pow(left, kAttenuation) : left));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    beginDrag(touch);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    drag(touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    endDrag(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    endDrag(touch);
}

bool ScrollView::onWheel(const Wheel& wheel) {
    const float distance = wheel.steps * kWheelStep;
    const Point step = _direction == Direction::Horizontal ? Point(distance, 0) : Point(0, -distance);
    // Notches in quick succession add up.
    if (!_finger) scrollTo((_glide ? _glide->to : offset()) + step, kWheelSeconds);
    return true;
}

void ScrollView::beginDrag(const Touch& touch) {
    if (_finger) return;
    stopScrolling();
    _finger = touch.id;
    _grip = toLocal(touch.position);
    _gauge.add(_grip);
}

void ScrollView::drag(const Touch& touch) {
    if (touch.id != _finger) return;
    const Point position = toLocal(touch.position);
    _gauge.add(position);
    const Point movement = alongDirection(position - _grip);
    if (!_dragging && movement.length() <= kDragThreshold) return;
    _dragging = true;
    _grip = position;
    setOffset(clamped(offset() + movement));
}

void ScrollView::endDrag(const Touch& touch) {
    if (touch.id != _finger) return;
    _gauge.add(toLocal(touch.position));
    const Point velocity = _dragging && _hasInertia ? alongDirection(_gauge.velocity()) : Point();
    forgetFinger();
    if (velocity.length() >= kSlowestFling) fling(velocity);
}

void ScrollView::fling(Point velocity) {
    const float speed = std::min(velocity.length(), kFastestFling);
    const Point way = velocity * (speed / velocity.length() * kFlingSeconds / kAttenuation);
    const Point target = clamped(offset() + way);
    // A way that an end cuts short takes less time, so that it still starts at the finger's speed.
    scrollTo(target, offset().distanceTo(target) * kAttenuation / speed);
}

void ScrollView::stopScrolling() {
    _glide.reset();
    forgetFinger();
}

void ScrollView::forgetFinger() {
    _finger.reset();
    _dragging = false;
    _gauge.clear();
}

Point ScrollView::clamped(Point offset) const {
    const Size hidden = _content->size() * _content->scale().x - size();
    return {std::clamp(offset.x, std::min(-hidden.width, 0.0f), 0.0f),
            std::clamp(offset.y, std::min(-hidden.height, 0.0f), 0.0f)};
}

Point ScrollView::alongDirection(Point vector) const {
    return {_direction == Direction::Vertical ? 0 : vector.x,
            _direction == Direction::Horizontal ? 0 : vector.y};
}

}  // namespace engine
