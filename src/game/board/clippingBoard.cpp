/*
 * Puts a board without an area, at 0.4 of its size, behind a rounded mask in a black frame, so
 * that only its middle shows.
 */
#include "game/board/clippingBoard.h"

#include "engine/scene/Mask.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/panel/Plates.h"

namespace {

constexpr engine::Size kFrameThickness{8, 8};
constexpr float kStencilThreshold = 0.05f;
constexpr float kBoardScale = 0.4f;

}  // namespace

clippingBoard* clippingBoard::create(engine::Size size, const std::string& record) {
    return engine::create<clippingBoard>(size, record);
}

bool clippingBoard::init(engine::Size size, const std::string& record) {
    setFrame("round_box");
    setInsets(kRoundInsets);
    setSize(size);
    setColor(engine::kBlack);

    // The window is 8 smaller than the frame in both directions; being centred, it leaves a rim of
    // 4 on each side.
    auto* window = engine::Mask::create(makeRoundBox(size - kFrameThickness), kStencilThreshold);
    add(window, center(), zorder::kFace);
    _pBoard = window->place(badukBoard::create(record), {.scale = kBoardScale});
    _pBoard->hideCursor();
    _pBoard->hideLastPoint();
    return true;
}
