#pragma once

#include "engine/scene/Node.h"

class woodTextButton;

/// A wooden bar as wide as the screen, anchored at its centre.
class ingameLayerBase : public engine::Node {
public:
    /// `withMenu` adds the button that opens the in-game menu.
    virtual bool init(bool withMenu);

protected:
    using Node::init;

    /// The height of the row of buttons above a player's clock.
    static constexpr float BUTTON_ROW_Y = 98;

    Node* _pBack = nullptr;
    /// Null in a bar without one.
    Node* _pMenuButton = nullptr;
};

/// The bar with the menu button alone.
class ingameBottomLayer : public ingameLayerBase {
public:
    static ingameBottomLayer* create();
    using ingameLayerBase::init;
    bool init() override { return init(true); }
};

/// The bar with the buttons to resign and to offer a draw.
class ingameTopLayer : public ingameLayerBase {
public:
    static ingameTopLayer* create();
    using ingameLayerBase::init;
    bool init() override;

    /// Enables the draw offer once enough stones have been played.
    void resetBtn();

private:
    woodTextButton* _pDrawButton = nullptr;
};
