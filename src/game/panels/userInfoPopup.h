#pragma once

#include "game/panels/panelUser.h"
#include "ui_toolkit/LiveInstance.h"
#include "ui_toolkit/popup/popupBase.h"

/// The profile and the statistics of one of a game's two players.
class userInfoPopup : public LiveInstance<userInfoPopup, popupBase> {
public:
    /// Opens the popup for one of the three player kinds on the current layer.
    static userInfoPopup* create(panelUser::TPANEL_TYPE type);
    virtual bool init(panelUser::TPANEL_TYPE type);

private:
    using Node::init;

    // The box is filled from the bottom: each of these takes the height reached and answers the new one.
    float addResults(float y);
    float addStreak(float y, int streak);
    float addSeparator(float y);
    float addProfile(float y, float rankWidth);
    /// Stands beside the name, and answers the width that it takes from it.
    float addRank(float y);

    panelUser::TPANEL_TYPE _nType = panelUser::PANEL_MY_PLAYER;
    Node* _pBox = nullptr;
};
