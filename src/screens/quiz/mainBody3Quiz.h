#pragma once

#include <array>

#include "board_ai/PlayState.h"
#include "screens/menu/mainBodyBase.h"

/// The menu's quiz page: a card for each kind of quiz.
class mainBody3Quiz : public mainBodyBase {
public:
    static mainBody3Quiz* create(engine::Size size);
    bool init(engine::Size size) override;
    /// Drops the cards in from above, one after the other.
    void startAnimation() override;

private:
    engine::Point getCardPosition(int type) const;

    Node* _pCardArea = nullptr;
    std::array<Node*, QUIZ_TYPE_COUNT> _cards{};
};
