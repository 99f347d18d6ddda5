#pragma once

#include "engine/scene/Node.h"

/// Presents the two players of a game, black on the left, and then has the game scene start play.
class gameStartAniLayer : public engine::Node {
public:
    static gameStartAniLayer* create();
    bool init() override;

private:
    void ready();
};
