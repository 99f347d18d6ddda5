#pragma once

#include "engine/scene/Node.h"
#include "ui_toolkit/display/GameResultKind.h"

/// The banner with the result of a game, anchored at its centre.
class spGameFinishAni : public engine::Node {
public:
    static spGameFinishAni* create(GAMERESULT::TRESULT result);
    virtual bool init(GAMERESULT::TRESULT result);

    /// Pops up, flies to the bottom right corner and finishes.
    void startAnimation();
    /// Calls `UiContext::resultAnimationFinished` and removes the banner.
    void finishAnimation();
};
