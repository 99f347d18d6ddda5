#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"

namespace engine {

class ScrollView;

/// A touch area without a look of its own, anchored at its centre; its children take on its colour and
/// opacity. Inside a scroll view, a drag that starts on the button scrolls and is no tap.
class Button : public Node {
public:
    Button();

    /// Sets what happens when a touch that began on the button ends on it.
    void onTap(std::function<void()> handler) { _tapHandler = std::move(handler); }
    /// Calls that handler, if there is one.
    void performTap();

    bool isEnabled() const { return isTouchEnabled(); }
    /// Touches pass through a disabled button.
    virtual void setEnabled(bool enabled);
    bool isPressed() const { return _pressed; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToNormal() {}

private:
    void setPressed(bool pressed);
    void letGo(const Touch& touch);

    std::function<void()> _tapHandler;
    WeakRef<ScrollView> _scroller;
    std::optional<int> _finger;
    /// Where the button was when it was touched: it may move away from under the finger while pressed.
    Rect _restingBounds;
    bool _pressed = false;
};

}  // namespace engine
