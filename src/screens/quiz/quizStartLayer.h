#pragma once

#include "ui_toolkit/LiveInstance.h"

/// The banner that says who is to win a quiz and how soon, and then starts play.
class quizStartLayer : public LiveInstance<quizStartLayer> {
public:
    /// Opens the banner on the current layer, or answers the one that is open.
    static quizStartLayer* create();
    bool init() override;
};
