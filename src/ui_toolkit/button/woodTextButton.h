/*
 * Declares the wooden text button, whose type is set in `init` and selects its caption.
 */
#pragma once

#include "ui_toolkit/button/spriteButton.h"

/// A wooden text button of the in-game bars.
class woodTextButton : public spriteButton {
public:
    // The values index the caption table, so a new one needs its key at the same place there, and
    // a new last one also changes the table's size.
    enum TBTN_TYPE : int {
        PUT,
        REMATCH,
        REVIEW,
        EXIT,
        RESIGN,
        REQ_DRAW,
        ACCEPT,
        REJECT,
        RETRY,
        NEXT,
        CANCEL
    };

    static woodTextButton* create(TBTN_TYPE type);
    virtual bool init(TBTN_TYPE type);

    TBTN_TYPE getType() const { return _nType; }

private:
    TBTN_TYPE _nType = PUT;
};
