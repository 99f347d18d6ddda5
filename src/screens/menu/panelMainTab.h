#pragma once

#include <array>
#include <functional>

#include "screens/menu/mainTabButton.h"

/// The tab bar, which stands on the banner. The selected tab is saved.
class panelMainTab : public engine::Node {
public:
    using Tab = mainTabButton::TBTN_TYPE;
    using Listener = std::function<void(Tab from, Tab to)>;

    static constexpr float HEIGHT = 150;

    static panelMainTab* create();
    bool init() override;

    /// Selects the saved tab at once, which the listener hears of as a change from `TAB_NONE`.
    void addTouchListener(Listener listener);
    void onClick(Tab tab);

private:
    Listener _fnListener;
    /// The free board has none.
    std::array<mainTabButton*, mainTabButton::TAB_COUNT> _pButtons{};
    Tab _nCurTab = mainTabButton::TAB_NONE;
};
