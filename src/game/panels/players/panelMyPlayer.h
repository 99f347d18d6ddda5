#pragma once

#include "game/panels/players/panelPlayer.h"

class badgeButton;
class woodTextButton;

/// My own strip, which on my turn trades its texts for the put button and, against the computer, the rewind.
class panelMyPlayer : public panelPlayer {
public:
    /// Online, a loss takes the rating no lower than this.
    static constexpr int MIN_RATING = 3000;

    void setCurrentDol(KIVO::TDOLTYPE toMove) override;
    void enablePutBtn(bool on) override;
    using panelUser::setResult;
    void setResult(GAMERESULT::TRESULT result, const SRATINGS& before) override;
    void shopValueChanged() override;

protected:
    void build() override;
    int bookResult(GAMERESULT::TRESULT result, const SRATINGS& before) override;

private:
    void showButtons(bool show);
    void onClock(int seconds);
    static void put();
    void rewind();
    void buyRewinds();

    Node* _pButtons = nullptr;
    woodTextButton* _pPutButton = nullptr;
    /// Null online.
    badgeButton* _pRewind = nullptr;
};
