#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "engine/ui/SpeedGauge.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    /// The offset has changed, by whatever cause.
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

/// A window, anchored at its bottom left, onto a larger node: add to `content()` what is to scroll.
/// It follows drags, with inertia, and the wheel; with touches disabled it is a plain clipped area.
class ScrollView : public Node {
public:
    enum class Direction { Vertical, Horizontal, Both };

    static ScrollView* create(Size viewSize);
    ScrollView();

    Node* content() const { return _content; }
    /// The content is never smaller than the view.
    void setContentSize(Size size);
    void setSize(Size viewSize) override;

    Direction direction() const { return _direction; }
    /// Both at first.
    void setDirection(Direction direction) { _direction = direction; }
    void setInertia(bool on) { _hasInertia = on; }
    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }

    /// Where the content's bottom left corner lies in the view.
    Point offset() const { return _content->position(); }
    /// Puts the content there, even beyond its ends; a running movement goes on.
    void setOffset(Point offset);
    /// Moves the content there, as far as its ends allow; `attenuated` slows it towards the end.
    void scrollTo(Point offset, float seconds = 0, bool attenuated = true);
    /// Whether the content is moving by itself.
    bool isAutoScrolling() const { return _glide.has_value(); }
    /// Whether the touch that is down has moved far enough to scroll.
    bool isDragging() const { return _dragging; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(const Wheel& wheel) override;
    void update(float seconds) override;

    // Scrolling by a touch, also by one that a widget inside the view has taken.

    void beginDrag(const Touch& touch);
    void drag(const Touch& touch);
    void endDrag(const Touch& touch);

protected:
    ScrollViewDelegate* delegate() const { return _delegate; }
    /// Called after every change of the offset, before the delegate.
    virtual void onScrolled() {}
    /// The nearest offset at which the content fills the view.
    Point clamped(Point offset) const;
    /// Stops the content and forgets the touch that was dragging it.
    void stopScrolling();

private:
    struct Glide {
        Point from;
        Point to;
        float duration;
        bool attenuated;
        float elapsed = 0;
    };

    Point alongDirection(Point vector) const;
    void fling(Point velocity);
    void forgetFinger();

    Node* _content;
    Size _wantedContentSize;
    ScrollViewDelegate* _delegate = nullptr;
    Direction _direction = Direction::Both;
    bool _hasInertia = true;

    std::optional<Glide> _glide;
    std::optional<int> _finger;
    Point _grip;
    bool _dragging = false;
    SpeedGauge _gauge;
};

}  // namespace engine
