#pragma once

#include "engine/scene/Node.h"

class LabelEx;

/// Counts down from the old place in the ranking to the new one, shows the places gained and removes itself.
class rankUpAniLayer : public engine::Node {
public:
    static rankUpAniLayer* create(int oldRank, int newRank);
    bool init(int oldRank, int newRank);

private:
    using Node::init;

    int getGap() const { return _nOldRank - _nNewRank; }
    void showLabel();
    void startAni();
    void stepAni();
    void startGapAni();
    void finished() { removeFromParent(); }

    LabelEx* _pLabel = nullptr;
    int _nOldRank = 0;
    int _nNewRank = 0;
    int _nStep = 1;
    int _nShown = 0;
};
