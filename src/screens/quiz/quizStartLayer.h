#pragma once

#include "screens/quiz/quizOverlay.h"
#include "ui_toolkit/LiveInstance.h"

/// The banner that says who is to win a quiz and how soon, and then starts play.
class quizStartLayer : public LiveInstance<quizStartLayer, quizOverlay> {
public:
    /// Opens the banner on the current layer, or answers the one that is open.
    static quizStartLayer* create();
    bool init() override;

    static void playSound();
    /// Starts the game and removes the banner.
    void ready();
};
