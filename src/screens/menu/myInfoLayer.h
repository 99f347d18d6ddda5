#pragma once

#include "screens/avatars/avataPopupDelegate.h"
#include "screens/menu/menuCard.h"

class gameResultLayer;
class panelUser;

/// The card with the player's profile and record.
class myInfoLayer : public menuCard, public avataPopupDelegate {
public:
    /// With `compareWithComputer`, a caption names the computer player against whom the record was made.
    static myInfoLayer* create(engine::Size size, bool compareWithComputer);
    virtual bool init(engine::Size size, bool compareWithComputer);

    /// Shows the record anew, for the selected level.
    void changeAI();
    void changeGCInfo();
    void avataChanged() override;

private:
    using Node::init;

    panelUser* _pPlayer = nullptr;
    LabelEx* _pCaption = nullptr;
    gameResultLayer* _pResults = nullptr;
};
