#pragma once

#include "engine/scene/NineSlice.h"

class LabelEx;

/// A red pill with a number.
class spBadge : public engine::NineSlice {
public:
    static spBadge* create();
    bool init() override;

    int getNumber() const { return _nNumber; }
    /// Shows the badge; a negative number reads 0.
    void setNumber(int number);

private:
    int _nNumber = 0;
    LabelEx* _pLabel = nullptr;
};
