#pragma once

#include <array>

#include "engine/scene/Node.h"

class LabelEx;

/// The record that belongs to the menu's tab: recent, overall, as black and as white. Anchored at its bottom
/// left.
class gameResultLayer : public engine::Node {
public:
    /// With a width of 0 it fits a menu page, and gets its values with the flip of `resetUI`.
    static gameResultLayer* create(float width);
    virtual bool init(float width);

    /// Shows my record.
    void resetData() { resetDataWithInverse(false, true); }
    /// The same, behind a flip of the panel.
    void resetUI();
    /// Shows my record or the online opponent's; `inverse` swaps wins and losses.
    void resetDataWithInverse(bool inverse, bool mine);

private:
    using Node::init;
    enum TROW { ROW_RECENT, ROW_OVERALL, ROW_BLACK, ROW_WHITE, ROW_COUNT };

    void fitValues();

    float _fValueWidth = 0;
    std::array<LabelEx*, ROW_COUNT> _pValues{};
};
