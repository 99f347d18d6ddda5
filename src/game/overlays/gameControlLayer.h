#pragma once

#include "engine/scene/Node.h"

class scaleControl;

/// The in-game menu: the zoom slider and the ways to end a game early. A tap beside it closes it.
class gameControlLayer : public engine::Node {
public:
    static gameControlLayer* create();
    bool init() override;

private:
    void onBackdropTapped();
    static void addButtons(Node* panel);

    scaleControl* _pSlider = nullptr;
};
