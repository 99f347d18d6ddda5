#include "ui_toolkit/panel/edgeBackBoard.h"

#include "ui_toolkit/Palette.h"
#include "ui_toolkit/panel/Plates.h"

namespace {
constexpr engine::Rect kBoardInsets{8, 8, 298, 298};
}

edgeBackBoard* edgeBackBoard::create(engine::Size size) {
    return engine::create<edgeBackBoard>(size);
}

bool edgeBackBoard::init(engine::Size size) {
    setAnchor(engine::anchor::kCenter);
    setSize(size);
    const engine::Size framed = size + engine::Size(kBoardMargin, kBoardMargin);
    _pFrame = place(engine::NineSlice::create(kBoardFrame, kBoardInsets, framed),
                    {.at = center(), .color = palette::kWood});
    _pFrame->add(makeGoldEdge(size - kEdgeInset), framed.center());
    return true;
}
