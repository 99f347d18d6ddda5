#pragma once

#include "engine/scene/Node.h"

class woodTextButton;

/// The buttons after a game: rematch, review and exit.
class resultBtnLayer : public engine::Node {
public:
    static resultBtnLayer* create();
    bool init() override;

    /// Offers what is possible now; an online rematch needs the opponent to be there still.
    void setBtnState();

private:
    void rematch();
    static void review();
    void exitGame();

    woodTextButton* _pRematch = nullptr;
    woodTextButton* _pReview = nullptr;
    bool _bPressed = false;
};
