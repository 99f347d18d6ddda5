#pragma once

#include "game/panels/panelUser.h"

class badgeButton;
class woodTextButton;

/// My stone and the buttons of a quiz: put, start over and hint.
class panelQuizControl : public panelUser {
public:
    void setCurrentDol(KIVO::TDOLTYPE toMove) override;
    void enablePutBtn(bool on) override;
    void shopValueChanged() override;

protected:
    void build() override { makeQuizCtlUI(); }

private:
    void makeQuizCtlUI();
    static void startOver();
    void showHint();
    void resetHintBtn();

    KIVO::TDOLTYPE _nDolType = KIVO::DOL_BLACK;
    woodTextButton* _pPutButton = nullptr;
    badgeButton* _pReset = nullptr;
    badgeButton* _pHint = nullptr;
    /// A turn has one hint.
    bool _bHintUsed = false;
};
