#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "screens/shop/ShopTable.h"
#include "ui_toolkit/LiveInstance.h"

class shopTabButton;

/// The shop's strip of tabs.
class panelShopTab : public LiveInstance<panelShopTab, engine::ScrollView> {
public:
    using Listener = std::function<void(TSHOP_TYPE from, TSHOP_TYPE to)>;

    static panelShopTab* create(engine::Size size);
    virtual bool init(engine::Size size);

    /// Sets who hears of every change of tab, and selects the first.
    void addTouchListener(TSHOP_TYPE tab, Listener listener);
    void onClick(TSHOP_TYPE tab);
    /// Makes a tab show its new count, with a pulse.
    void resetBadge(TSHOP_TYPE type);

private:
    using Node::init;

    std::vector<shopTabButton*> _vecButton;
    Listener _fnListener;
    TSHOP_TYPE _nCurTab = TSHOP_NONE;
};
