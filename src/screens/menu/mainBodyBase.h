#pragma once

#include "screens/menu/mainTabButton.h"

/// A page of the main menu, anchored at its bottom left. A page lays itself out in `_pContent`.
class mainBodyBase : public engine::Node {
public:
    /// The page of a tab; null when there is no such tab.
    static mainBodyBase* create(mainTabButton::TBTN_TYPE tab, engine::Size size);
    /// An override calls this first.
    virtual bool init(engine::Size size);

    /// The entrance of the page with which the menu opens.
    virtual void startAnimation() {}
    /// The player's name, picture, rank or items have changed.
    virtual void changeGCInfo() {}

protected:
    /// Brings a panel in from a screen's width away: from the left for `side` -1, from the right for 1.
    static void slideIn(Node* panel, int side);

    /// The size of `_pContent`: the page's, but at least 680 high. On a lower page the content is scaled
    /// down.
    engine::Size _sPageSize;
    Node* _pContent = nullptr;

private:
    using Node::init;
};
