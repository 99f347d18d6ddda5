#pragma once

#include "engine/scene/Node.h"

/// The buttons that answer the opponent's offer of a draw.
class rcvDrawBtnLayer : public engine::Node {
public:
    static rcvDrawBtnLayer* create();
    bool init() override;
};
