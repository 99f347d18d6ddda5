#pragma once

#include "engine/scene/Node.h"

/// The slider for the board's zoom, anchored at its bottom left. A change is saved when the slider goes.
class scaleControl : public engine::Node {
public:
    static scaleControl* create();
    ~scaleControl() override;
    bool init() override;

    /// Whether the slider has been touched since this was last asked.
    bool takeDragging();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override { onTouchMoved(touch); }

private:
    void repositionDot();

    Node* _pDot = nullptr;
    bool _bDragging = false;
    bool _bChanged = false;
};
