#pragma once

/// A screen that shows the player's picture, and wants to know when another was chosen.
class avataPopupDelegate {
public:
    virtual void avataChanged() = 0;

protected:
    ~avataPopupDelegate() = default;
};
