#pragma once

#include "screens/menu/mainBodyBase.h"

/// The way to the free board, for which the tab bar has no button.
class mainBody4FreeB : public mainBodyBase {
public:
    static mainBody4FreeB* create(engine::Size size);
    bool init(engine::Size size) override;
};
