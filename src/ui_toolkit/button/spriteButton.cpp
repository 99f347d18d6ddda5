/*
 * Gives a button its face and a black, half-transparent copy of it that lies on top and is shown
 * while the button is pressed or disabled. The `init` overloads for a face end in `adoptFace`,
 * which makes the two children and takes the button's size from the face; a button made from a
 * size has neither child. Pressing also moves the button by an offset from its rest position, once
 * both are set.
 */
#include "ui_toolkit/button/spriteButton.h"

#include "engine/scene/NineSlice.h"
#include "ui_toolkit/Palette.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/ZOrder.h"

using engine::NineSlice;
using engine::Point;
using engine::Size;
using engine::Sprite;

spriteButton* spriteButton::create(const std::string& frameName) {
    return engine::create<spriteButton>(frameName);
}

spriteButton* spriteButton::create(Sprite* face) {
    return engine::create<spriteButton>(face);
}

spriteButton* spriteButton::create(NineSlice* face) {
    return engine::create<spriteButton>(face);
}

spriteButton* spriteButton::create(Size size) {
    return engine::create<spriteButton>(size);
}

bool spriteButton::init(const std::string& frameName) {
    return init(Sprite::create(frameName));
}

bool spriteButton::init(Sprite* face) {
    if (!face) return false;
    adoptFace(face, Sprite::create(face->frame()), face->size());
    return true;
}

bool spriteButton::init(NineSlice* face) {
    if (!face) return false;
    _bNineSliceFace = true;
    // The button takes the size at which the face is seen: a face 200 wide at scale 0.5 gives a
    // button 100 wide.
    adoptFace(face, NineSlice::create(face->frame(), face->insets()),
              {face->width() * face->scale().x, face->height() * face->scale().y});
    return true;
}

bool spriteButton::init(Size size) {
    setSize(size);
    return true;
}

void spriteButton::adoptFace(Sprite* face, Sprite* darkCopy, Size size) {
    _pFace = add(face, zorder::kFace);
    // A new nine-slice does not have the size the face was stretched to, so it is copied over.
    darkCopy->setSize(face->size());
    _pDarkCopy =
        place(darkCopy, {.z = zorder::kCover,
                         .scale = face->scale(),
                         .color = engine::kBlack,
                         .opacity = static_cast<int>(static_cast<float>(face->opacity()) * _fMaxBlackOpacity),
                         .visible = false});
    // Comes last, because `setSize` centres both children.
    setSize(size);
}

void spriteButton::setSize(Size size) {
    Button::setSize(size);
    if (!_pFace) return;
    _pFace->setPosition(center());
    _pDarkCopy->setPosition(center());
}

void spriteButton::setEnabled(bool enabled, bool showDark) {
    Button::setEnabled(enabled);
    // Enabling clears the dark copy whatever `showDark` says; the flag matters only when
    // disabling.
    if (enabled || showDark) showDarkCopy(!enabled);
}

void spriteButton::showGray(bool gray) {
    if (_bNineSliceFace) showDarkCopy(gray);
}

void spriteButton::setFixedPosition(Point position) {
    _ptRest = position;
    // The base version is named because a subclass may override `setPosition` to call this method,
    // as `badgeButton` does, and would recurse without end.
    Button::setPosition(position);
}

void spriteButton::showPressed(bool pressed) {
    showDarkCopy(pressed);
    // A zero point counts as not set, so the button then darkens without moving.
    if (_ptRest == Point() || _ptPressOffset == Point()) return;
    Button::setPosition(pressed ? _ptRest + _ptPressOffset : _ptRest);
}

void spriteButton::showDarkCopy(bool shown) {
    if (!_pDarkCopy) return;
    // The face may have been flipped since the copy was made, so the flips are taken over each
    // time.
    _pDarkCopy->setFlipped(_pFace->isFlippedX(), _pFace->isFlippedY());
    _pDarkCopy->setVisible(shown);
}

std::function<void()> withClick(std::function<void()> handler) {
    return [handler = std::move(handler)] {
        playFx(FX_CLICK);
        if (handler) handler();
    };
}

void placeBackButton(engine::Node* parent, Point at, std::function<void()> handler) {
    placeButton(parent, spriteButton::create("btn_back"),
                {.at = at, .z = zorder::kCorner, .scale = 0.8, .color = palette::kInk}, std::move(handler));
}
