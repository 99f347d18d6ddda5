#pragma once

#include "screens/menu/matchPageBase.h"

class onlineBtnLayer;

/// The page for games against other people.
class mainBody2Online : public matchPageBase {
public:
    static mainBody2Online* create(engine::Size size);
    bool init(engine::Size size) override;

    void changeGCInfo() override;

private:
    onlineBtnLayer* _pButtons = nullptr;
};
