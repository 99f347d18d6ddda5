#pragma once

#include "game/panels/panelUser.h"

class badgeButton;
class gameArea;
class woodTextButton;

/// The buttons of the free board: put, clear, take back, and start or stop the analysis.
class panelFreeBoardControl : public panelUser {
public:
    void enablePutBtn(bool on) override;
    void resetFBBtn(bool fixed, bool thinking) override;
    void freeBoardPutDolFinished() override;

protected:
    void build() override { makeFreeBoardCtlUI(); }

private:
    void makeFreeBoardCtlUI();
    /// A handler that stops the analysis, changes the board and brings the buttons up to date.
    std::function<void()> onBoard(std::function<void(gameArea&)> change);
    void onStonesRemoved();

    woodTextButton* _pPutButton = nullptr;
    badgeButton* _pThink = nullptr;
    badgeButton* _pStop = nullptr;
};
