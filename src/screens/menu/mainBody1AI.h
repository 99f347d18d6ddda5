#pragma once

#include "screens/menu/matchPageBase.h"

/// The page for games against the computer.
class mainBody1AI : public matchPageBase {
public:
    static mainBody1AI* create(engine::Size size);
    bool init(engine::Size size) override;

    void startAnimation() override;

private:
    Node* _pPlayBtn = nullptr;
    Node* _pRecordBtn = nullptr;
};
