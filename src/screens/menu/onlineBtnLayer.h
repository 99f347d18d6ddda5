#pragma once

#include "engine/scene/Node.h"

class LabelEx;

/// The buttons of the online page, with the player's rank on the last.
class onlineBtnLayer : public engine::Node {
public:
    static onlineBtnLayer* create(engine::Size size);
    virtual bool init(engine::Size size);

    /// Shows the present rank, or nothing without one.
    void setRankNo();

private:
    using Node::init;

    LabelEx* _pRank = nullptr;
};
