#pragma once

#include "ui_toolkit/button/spriteButton.h"

/// A key of a tab bar, to which a subclass adds its icon.
class tabButton : public spriteButton {
public:
    /// The selected tab is highlighted and cannot be pressed.
    virtual void select(bool selected);
    bool isSelected() const { return !isEnabled(); }

protected:
    /// Builds the key, not selected.
    bool initKey();

private:
    Node* _pHighlight = nullptr;
};
