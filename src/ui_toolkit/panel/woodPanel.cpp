#include "ui_toolkit/panel/woodPanel.h"

#include "ui_toolkit/Palette.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/panel/Plates.h"

using engine::Point;
using engine::Size;

namespace {

struct Arrangement {
    Point boardAnchor;
    int boardZ;
    int edgeZ;
    Size edgeInset;
    Point edgeShift;
};

constexpr Arrangement kArrangements[] = {
    {engine::anchor::kBottom, 1, 2, kEdgeInset, {0, 6}},
    {engine::anchor::kCenter, zorder::kBoard, zorder::kContent, {20, 20}, {}},
};

}  // namespace

woodPanel* woodPanel::create(Size size, TSTYLE style) {
    return engine::create<woodPanel>(size, style);
}

bool woodPanel::init(Size size, TSTYLE style) {
    _nStyle = style;
    const Arrangement& parts = kArrangements[style];
    setAnchor(engine::anchor::kCenter);
    _pBoard =
        place(makeBoard(size), {.z = parts.boardZ, .anchor = parts.boardAnchor, .color = palette::kWood});
    _pEdge = add(makeGoldEdge(size), parts.edgeZ);
    setSize(size);
    return true;
}

void woodPanel::setSize(Size size) {
    Node::setSize(size);
    const Arrangement& parts = kArrangements[_nStyle];
    stretchBoard(_pBoard, size);
    _pBoard->setPosition(size.at(parts.boardAnchor));
    _pEdge->setSize(size - parts.edgeInset);
    _pEdge->setPosition(center() + parts.edgeShift);
}
