#pragma once

#include <array>
#include <functional>

#include "board_ai/AiLevel.h"
#include "engine/scene/Node.h"

class spriteButton;

/// The row of buttons for the computer's level, which is saved.
class aiLvSelectTab : public engine::Node {
public:
    static aiLvSelectTab* create();
    bool init() override;

    /// The listener hears of each change of the level.
    void addTouchListener(std::function<void(int level)> listener) { _fnListener = std::move(listener); }
    void onClickLv(int level);

private:
    struct SLevelButton {
        spriteButton* button = nullptr;
        Node* plate = nullptr;
        Node* label = nullptr;
    };

    SLevelButton makeLvBtn(int level, engine::Point position);

    std::array<SLevelButton, AI_LEVEL_COUNT> _buttons;
    std::function<void(int)> _fnListener;
};
