#pragma once

#include "engine/scene/Node.h"

class LabelEx;

/// A coin followed by an amount, anchored at its bottom left; its width follows the amount.
class spCoin : public engine::Node {
public:
    static spCoin* create(int amount);
    virtual bool init(int amount);

    void change(int amount);
    /// Puts a "+" in front and gives the texts a shadow.
    void addPlus();

private:
    LabelEx* _pAmount = nullptr;
};
