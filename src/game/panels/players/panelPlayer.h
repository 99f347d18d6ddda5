#pragma once

#include "game/panels/players/panelProfile.h"

class timeProgress;

/// The strip of one side of a game: its profile, its stone and its clock. By itself it is the opponent's.
class panelPlayer : public panelProfile {
public:
    using panelUser::setResult;

    void setCurrentDol(KIVO::TDOLTYPE toMove) override;
    void setResult(GAMERESULT::TRESULT result, const SRATINGS& before) override;
    int getRatingChange() const override { return _nRatingChange; }
    void showResultSp(GAMERESULT::TRESULT result) override;

protected:
    void build() override;
    void changeOnlyUserInfo() override;
    /// Books a game that was played out, and answers the change of this side's rating.
    virtual int bookResult(GAMERESULT::TRESULT result, const SRATINGS& before);
    static int getOutcome(GAMERESULT::TRESULT result);

    KIVO::TDOLTYPE _nDolType = KIVO::DOL_BLACK;
    timeProgress* _pClock = nullptr;

private:
    Node* _pStone = nullptr;
    /// Dims the strip, and keeps touches from it, while the other side is to move.
    Node* _pWaitCover = nullptr;
    int _nRatingChange = 0;
};
