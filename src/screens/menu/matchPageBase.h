#pragma once

#include "screens/menu/mainBodyBase.h"

class myInfoLayer;

/// A page from which games are started: a panel of its own above the player's profile.
class matchPageBase : public mainBodyBase {
public:
    void startAnimation() override;
    void changeGCInfo() override;

protected:
    engine::Size getUpperPanelSize() const;
    /// Hangs the panel from the top and fills the rest with the profile. Answers the height of the gap
    /// between.
    float addPanels(Node* upperPanel, bool compareWithComputer);

    myInfoLayer* _pMyInfo = nullptr;

private:
    Node* _pUpperPanel = nullptr;
};
