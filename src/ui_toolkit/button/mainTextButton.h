#pragma once

#include "ui_toolkit/button/spriteButton.h"

/// A wooden button of the menu pages. Its kind sets its scale, so it is placed without one.
class mainTextButton : public spriteButton {
public:
    enum TBTN_TYPE : int { MATCH, AUTO_MATCH, CHANNEL, WATCH, RECORD, RECORD2, RANKING, QUIZ_PLAY };

    static constexpr engine::Point PRESS_OFFSET{6, -6};

    static mainTextButton* create(TBTN_TYPE type);
    virtual bool init(TBTN_TYPE type);

    TBTN_TYPE getType() const { return _nType; }

private:
    TBTN_TYPE _nType = MATCH;
};
