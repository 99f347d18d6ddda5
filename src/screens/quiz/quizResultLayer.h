#pragma once

#include "ui_toolkit/LiveInstance.h"

/// The overlay at the end of a quiz, which counts the attempt.
class quizResultLayer : public LiveInstance<quizResultLayer> {
public:
    /// Opens the overlay on the current layer, or answers the one that is open.
    static quizResultLayer* create(bool solved);
    virtual bool init(bool solved);

private:
    using Node::init;
};
