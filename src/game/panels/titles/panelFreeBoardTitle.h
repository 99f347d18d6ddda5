#pragma once

#include "game/panels/panelUser.h"

class LabelEx;

/// The title of the free board, which gives way to the verdict on the position.
class panelFreeBoardTitle : public panelUser {
public:
    void resetFBTitle() override;
    void setFinishInfo() override;

protected:
    void build() override { makeFreeBoardTitleUI(); }

private:
    void makeFreeBoardTitleUI();

    LabelEx* _pTitle = nullptr;
    LabelEx* _pVerdict = nullptr;
    LabelEx* _pWinningLine = nullptr;
};
