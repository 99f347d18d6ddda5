#pragma once

#include <functional>

#include "screens/shop/ShopTable.h"
#include "ui_toolkit/button/spriteButton.h"

class spBadge;

/// A tab of the shop: the icon of a kind of item, and how many of them the player has.
class shopTabButton : public spriteButton {
public:
    static shopTabButton* create(TSHOP_TYPE type);
    virtual bool init(TSHOP_TYPE type);

    TSHOP_TYPE getType() const { return _nType; }
    void addTouchListener(std::function<void(TSHOP_TYPE)> listener);
    /// The selected tab is lit, and takes no taps.
    void select(bool selected);
    void resetBadgeNum(bool animate);

private:
    TSHOP_TYPE _nType = TSHOP_REWIND;
    Node* _pIcon = nullptr;
    Node* _pGlow = nullptr;
    spBadge* _pBadge = nullptr;
};
