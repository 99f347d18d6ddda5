#pragma once

#include <utility>

#include "engine/scene/Node.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/popup/popupBaseDelegate.h"

class spriteButton;

/// Adds a node to the layer of the current scene; without one the node ends with the frame.
void addToCurrentLayer(engine::Node* node, int z);

/// Creates a T, with the arguments of its `init`, on the current layer at the popups' z order.
/// Null when `init` fails.
template <class T, class... Arguments>
T* openPopup(Arguments&&... arguments) {
    T* popup = engine::create<T>(std::forward<Arguments>(arguments)...);
    if (popup) addToCurrentLayer(popup, zorder::kPopup);
    return popup;
}

/// A modal popup. It is on the popup stack, and so gets the back key, from its construction until it or its
/// scene is removed. A subclass's `create` is `openPopup<T>(...)`; its `init` calls `addBackdrop`, builds
/// a panel at z order 1 or above, and calls `popIn`.
class popupBase : public engine::Node, public popupBaseDelegate {
public:
    ~popupBase() override;

    /// Plays the click and removes the popup.
    virtual void onClose();
    void onAndroidBackPress() override { onClose(); }

protected:
    static constexpr float kPopInSeconds = 0.1f;

    popupBase();

    /// Dims the window and keeps touches from what lies beneath. Returns the blocker.
    spriteButton* addBackdrop(int dimOpacity);
    /// Adds "btn_close" to the panel with its top right corner at that point.
    spriteButton* addCloseButton(engine::Node* panel, engine::Point topRight);
    /// Grows the panel from nothing, with the opening sound.
    static void popIn(engine::Node* panel, float seconds = kPopInSeconds);
    /// The middle of the window, raised by `lift`.
    static engine::Point windowCenter(float lift = 0);

    void leavePopupStack();
    void onRemoved() override { leavePopupStack(); }
};
