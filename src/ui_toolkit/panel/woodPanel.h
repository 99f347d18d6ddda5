#pragma once

#include "engine/scene/NineSlice.h"

/// The wooden panel, "board_300_7" under a golden "round_edge4", anchored at its centre. Both follow the
/// panel's size; what is added from `zorder::kContent` on lies on top.
class woodPanel : public engine::Node {
public:
    enum TSTYLE {
        POPUP,  ///< The board stands on the bottom edge; the rim is (16, 18) smaller and raised by 6.
        CARD,   ///< Both are centred; the rim is 20 smaller. For menu pages and list rows.
    };

    static woodPanel* create(engine::Size size, TSTYLE style);
    bool init(engine::Size size, TSTYLE style);

    void setSize(engine::Size size) override;
    engine::Sprite* getBoard() const { return _pBoard; }
    engine::NineSlice* getEdge() const { return _pEdge; }

private:
    TSTYLE _nStyle = POPUP;
    engine::Sprite* _pBoard = nullptr;
    engine::NineSlice* _pEdge = nullptr;
};
