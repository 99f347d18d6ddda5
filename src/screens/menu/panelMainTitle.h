#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "screens/shop/shopPopupDelegate.h"

class LabelEx;

/// The title bar of the menu and the lists. It places itself at the top of the window.
class panelMainTitle : public engine::Node, public shopPopupDelegate {
public:
    static constexpr float HEIGHT = 100;

    static panelMainTitle* create();
    bool init() override;

    /// Shows the title of a menu tab, and the shop button.
    void setTabIdx(int tab, bool animate);
    /// With `animate`, the bar withdraws and comes back with the new text.
    void setTitle(const std::string& text, bool animate);
    /// Adds the back button, which plays no sound of its own.
    void showBackBtn(std::function<void()> handler);

    /// Opens the shop on the item that suits the tab.
    void onClickShop();
    void shopValueChanged() override;

private:
    static engine::Point restPosition();
    void hiddenSetTitle();

    int _nTabIdx = -1;
    std::string _strTitle;
    LabelEx* _pTitle = nullptr;
    Node* _pShopBtn = nullptr;
};
