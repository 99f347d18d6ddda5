#pragma once

#include "game/panels/panelUser.h"

class LabelEx;
class gameScene;
class spDol;

/// Steps through a stored or watched game.
class panelReplayControl : public panelUser {
public:
    void changeDolStep(int shown) override;
    void changeMaxStep(int length, int shown) override;

protected:
    void build() override { makePlayCtlUI(); }

private:
    void makePlayCtlUI();
    void addCounter();
    void centerCounter();
    void step(int (gameScene::*operation)());

    spDol* _pStone = nullptr;
    /// Holds the three texts of "shown/length".
    Node* _pCounter = nullptr;
    LabelEx* _pShown = nullptr;
    LabelEx* _pLength = nullptr;
};
