#include "ui_toolkit/panel/Plates.h"

#include "ui_toolkit/Palette.h"
#include "ui_toolkit/button/spriteButton.h"

using engine::Color;
using engine::ColorBox;
using engine::NineSlice;
using engine::Size;
using engine::Sprite;

namespace {

constexpr int kGoldEdgeOpacity = 200;
constexpr int kDarkBarOpacity = 192;

NineSlice* makeRoundPlate(const char* frameName, Size size, Color color) {
    NineSlice* plate = NineSlice::create(frameName, kRoundInsets, size);
    plate->setColor(color);
    plate->setOpacity(color.a);
    return plate;
}

}  // namespace

NineSlice* makeRoundBox(Size size, Color color) {
    return makeRoundPlate("round_box", size, color);
}

NineSlice* makeRoundEdge(Size size, Color color) {
    return makeRoundPlate("round_edge4", size, color);
}

NineSlice* makeGoldEdge(Size size) {
    return makeRoundEdge(size, palette::kGold.withAlpha(kGoldEdgeOpacity));
}

Sprite* makeBoard(Size size) {
    Sprite* board = Sprite::create(kBoardFrame);
    stretchBoard(board, size);
    return board;
}

void stretchBoard(Sprite* board, Size size) {
    board->setScale(
        {size.width / (board->width() - kBoardMargin), size.height / (board->height() - kBoardMargin)});
}

ColorBox* makeDarkBar(Size size) {
    return ColorBox::create(size, palette::kDark.withAlpha(kDarkBarOpacity));
}

ColorBox* makeStrip(Size size, int opacity) {
    return ColorBox::create(size, palette::kGold.withAlpha(opacity));
}

spriteButton* makeTouchBlocker(Size size) {
    spriteButton* blocker = spriteButton::create(size);
    blocker->setAnchor(engine::anchor::kBottomLeft);
    return blocker;
}

spriteButton* addDimmedBlocker(engine::Node* parent, Size size, int dimOpacity) {
    parent->add(ColorBox::create(size, engine::kBlack.withAlpha(dimOpacity)));
    return parent->add(makeTouchBlocker(size));
}
