#pragma once

#include <string>

#include "screens/quiz/quizOverlay.h"
#include "ui_toolkit/LiveInstance.h"

/// The overlay at the end of a quiz, which counts the attempt: a cross that leads to another try, or a
/// check mark with the ways on.
class quizResultLayer : public LiveInstance<quizResultLayer, quizOverlay> {
public:
    /// Opens the overlay on the current layer, or answers the one that is open.
    static quizResultLayer* create(bool solved);
    virtual bool init(bool solved);

    /// After an advertisement, if one is due, takes the moves back and removes the overlay.
    void retry();

private:
    using Node::init;

    void showFailure();
    Node* addCrossBar(engine::Point start, float degrees);
    void showSuccess();
    void addBackButton();
    Node* addButtonStrip();
    void share();

    Node* _pCenter = nullptr;
    /// Empty until the first share.
    std::string _strCapturePath;
};
