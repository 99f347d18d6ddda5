/*
 * Declares a tab button that knows which tab it stands for.
 */
#pragma once

#include <functional>

#include "ui_toolkit/button/tabButton.h"

/// One tab of the main menu.
class mainTabButton : public tabButton {
public:
    // The values index arrays of TAB_COUNT entries and are saved as the selected tab, so
    // renumbering changes what saved data means.
    enum TBTN_TYPE : int {
        TAB_NONE = -1,
        TAB_AI,
        TAB_ONLINE,
        TAB_QUIZ,
        TAB_FREE_BOARD,
        TAB_SETTING,
        TAB_COUNT
    };

    static mainTabButton* create(TBTN_TYPE type);
    virtual bool init(TBTN_TYPE type);

    void addTouchListener(std::function<void(TBTN_TYPE)> listener);

private:
    TBTN_TYPE _nType = TAB_AI;
};
