#pragma once

#include "engine/scene/NineSlice.h"

/// A wooden panel whose board is a nine-slice, anchored at its centre.
class edgeBackBoard : public engine::Node {
public:
    static edgeBackBoard* create(engine::Size size);
    bool init(engine::Size size);

    void setBackColor(engine::Color color) { _pFrame->setColor(color); }
    /// The board with the rim on it, which may be taken out to be the face of a button.
    engine::NineSlice* getFrame() const { return _pFrame; }

private:
    engine::Ref<engine::NineSlice> _pFrame;
};
