// The free board's tools for whoever looks after the books.

#include "board_ai/search/kivoMiniMaxAI.h"
#include "engine/scene/Actions.h"
#include "game/GameManager.h"
#include "game/board/gameArea.h"
#include "game/scene/gameScene.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/label/Labels.h"

namespace {

/// Small enough to stand in the title bar below the title, and so to cover no point of the board.
constexpr float kButtonScale = 0.34f;
constexpr float kButtonDrop = 126;
constexpr int kTimeOutScaleCount = 6;
constexpr float kTimeOutLabelSeconds = 2;

}  // namespace

// Called only for the free board, and after the area exists, since the handlers use _pArea when
// tapped.
void gameScene::makeTestButton() {
    const engine::Rect area = getPlayArea();
    const auto addButton = [&](const char* frame, float x, std::function<void()> handler) {
        // The x values are measured from the middle of the play area, except for the last button,
        // which has a fixed one.
        placeButton(this, spriteButton::create(frame),
                    {.at = {x, area.top() - kButtonDrop}, .z = Z_OVERLAY, .scale = kButtonScale},
                    std::move(handler), {});
    };
    addButton("char_01", area.width / 2 - 140, [this] { _pArea->rmBest(); });
    addButton("char_01", area.width / 2 - 40, [this] { _pArea->insBest(); });
    addButton("char_02", area.width / 2 + 80, [this] { _pArea->rmWL(); });
    addButton("char_01", 570, [this] { stepTimeOutScale(); });
}

void gameScene::stepTimeOutScale() {
    // The index runs from 0 to 5 and then starts again at 0. It belongs to the search class, not
    // to this scene, so the chosen step stays in force after the scene is gone.
    const int index = (kivoMiniMaxAI::_nTimeOutIdx + 1) % kTimeOutScaleCount;
    kivoMiniMaxAI::_nTimeOutIdx = index;
    // Each step doubles the level's limit: a limit of 5 seconds becomes 10 at index 1 and 160 at
    // index 5, and index 0 leaves it as it is.
    const double seconds = std::ldexp(getAiLevelInfo(gameManager().AiLevel).timeLimit, index);
    LabelEx* label =
        makeLabel(StrUtil::format("%.0f초 타임아웃", seconds), {.size = 40, .color = {255, 255, 188}});
    // The label removes itself after its delay, so no pointer to it is kept; quick taps can leave
    // several over each other for a moment.
    add(label, getPlayArea().center(), zorder::kFront)
        ->run({engine::act::delay(kTimeOutLabelSeconds), engine::act::removeSelf()});
}
