#pragma once

#include "ui_toolkit/button/spriteButton.h"

class spBadge;

/// A round tool button with a caption plate and, for the tools that use up items, their count.
class badgeButton : public spriteButton {
public:
    /// Any int is a value of the type, so that a kind from outside the table can be told and refused.
    enum TBTN_TYPE : int { UNDO, HINT, RESET, CLEAR, UNDO2, SEARCH, STOP };

    /// Null for a kind outside the table.
    static badgeButton* create(TBTN_TYPE type);
    virtual bool init(TBTN_TYPE type);

    TBTN_TYPE getType() const { return _nType; }

    /// Shows the present item count.
    void resetBadgeNum();
    /// Takes effect at the next `resetBadgeNum`.
    void enableBadge(bool show) { _bShowBadge = show; }
    /// Sets the rest position, from which the button sinks while pressed.
    void setPosition(engine::Point position) override;

private:
    int itemCount() const;

    TBTN_TYPE _nType = UNDO;
    bool _bShowBadge = true;
    spBadge* _pBadge = nullptr;
};
