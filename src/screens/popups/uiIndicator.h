#pragma once

#include "ui_toolkit/LiveInstance.h"

class spriteButton;

/// The busy indicator: a spinner above everything else on the current layer.
class uiIndicator : public LiveInstance<uiIndicator> {
public:
    /// Shows the one indicator, which with `block` swallows every touch.
    static uiIndicator* start(bool block);
    static void stop();
    static bool HasIndicator() { return _this != nullptr; }

    static uiIndicator* create();
    bool init() override;
    void setBlock(bool block);

private:
    spriteButton* _pBlocker = nullptr;
};
