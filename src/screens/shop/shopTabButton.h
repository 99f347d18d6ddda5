#pragma once

#include <functional>

#include "screens/shop/ShopTable.h"
#include "ui_toolkit/button/tabButton.h"

class spBadge;

/// A tab of the shop: the icon of a kind of item, and how many of them the player has.
class shopTabButton : public tabButton {
public:
    static shopTabButton* create(TSHOP_TYPE type);
    virtual bool init(TSHOP_TYPE type);

    TSHOP_TYPE getType() const { return _nType; }
    void addTouchListener(std::function<void(TSHOP_TYPE)> listener);
    void select(bool selected) override;
    void resetBadgeNum(bool animate);

private:
    TSHOP_TYPE _nType = TSHOP_REWIND;
    Node* _pIcon = nullptr;
    spBadge* _pBadge = nullptr;
};
