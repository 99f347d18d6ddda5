#pragma once

#include "screens/menu/mainBodyBase.h"

/// The menu's page of quizzes.
class mainBody3Quiz : public mainBodyBase {
public:
    static mainBody3Quiz* create(engine::Size size);
};
