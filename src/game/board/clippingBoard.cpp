#include "game/board/clippingBoard.h"

#include "engine/scene/Mask.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/panel/Plates.h"

namespace {

constexpr engine::Size FRAME_THICKNESS{8, 8};
constexpr float STENCIL_THRESHOLD = 0.05f;
constexpr float BOARD_SCALE = 0.4f;

}  // namespace

clippingBoard* clippingBoard::create(engine::Size size, const std::string& record) {
    return engine::create<clippingBoard>(size, record);
}

bool clippingBoard::init(engine::Size size, const std::string& record) {
    setFrame("round_box");
    setInsets(kRoundInsets);
    setSize(size);
    setColor(engine::kBlack);

    auto* window = engine::Mask::create(makeRoundBox(size - FRAME_THICKNESS), STENCIL_THRESHOLD);
    add(window, center(), zorder::kFace);
    _pBoard = window->place(badukBoard::create(record), {.scale = BOARD_SCALE});
    _pBoard->hideCursor();
    _pBoard->hideLastPoint();
    return true;
}
