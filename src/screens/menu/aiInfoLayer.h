#pragma once

#include <functional>

#include "screens/menu/menuCard.h"

/// The card with the choice of level and the computer player of that level.
class aiInfoLayer : public menuCard {
public:
    static aiInfoLayer* create(engine::Size size);
    virtual bool init(engine::Size size);

    /// Sets what is called after the level has changed.
    void addAiChanger(std::function<void()> callback) { _fnAiChanged = std::move(callback); }

private:
    using Node::init;

    std::function<void()> _fnAiChanged;
};
