/*
 * Turns a cell type into a picture with its own scale and tint, and keeps an optional number label
 * on it. change() picks the look, while the setters for the number store their value and leave it
 * to refreshNumber() to create, update or remove the label. Picture and number can be rendered
 * separately, which lets a caller draw many stones first and their numbers on top.
 */
#include "game/board/spDol.h"

#include <optional>

#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"

using namespace KIVO;

namespace {

struct SDolLook {
    const char* frame;
    float scale;
    engine::Color tint = engine::kWhite;
};

constexpr SDolLook kBlackStone{"stone_black", 0.74f};
constexpr SDolLook kWhiteStone{"stone_white", kBlackStone.scale};
constexpr SDolLook kForbiddenMark{"stone_x", 0.592f};
constexpr SDolLook kBlackHint{"stone_o", 0.37f, palette::kInk};
constexpr SDolLook kWhiteHint{"stone_o", kBlackHint.scale, palette::kSoftWhite};

constexpr engine::Color kLastNumberColor{240, 20, 20};
constexpr engine::Point kNumberOffset{0, -10};

std::optional<SDolLook> lookOf(TDOLTYPE type) {
    if (isBlackX(type)) return kForbiddenMark;
    switch (type) {
        case DOL_BLACK: return kBlackStone;
        case DOL_WHITE: return kWhiteStone;
        case DOL_BLACK_HINT: return kBlackHint;
        case DOL_WHITE_HINT: return kWhiteHint;
        default: return std::nullopt;
    }
}

// Longer numbers get a smaller scale, relative to the stone: 7 is drawn at 0.76, 42 at 0.74, and
// 100 or more at 0.62.
float numberScale(int number) {
    return number < 10 ? 0.76f : number < 100 ? 0.74f : 0.62f;
}

}  // namespace

spDol* spDol::create(TDOLTYPE type) {
    return engine::create<spDol>(type);
}

bool spDol::init(TDOLTYPE type) {
    setFrame(kBlackStone.frame);
    setScale(kBlackStone.scale);
    change(type);
    return true;
}

void spDol::change(TDOLTYPE type) {
    if (type == _nType) return;
    const std::optional<SDolLook> look = lookOf(type);
    // A type that has no look and is not one of the two empty ones is stored as DOL_INVALID, so
    // getType() may answer something other than what was passed in.
    _nType = look || type == DOL_EMPTY || type == DOL_EMPTY_MARKER ? type : DOL_INVALID;
    setVisible(look.has_value());
    if (!look) return;
    setFrame(look->frame);
    setScale(look->scale);
    setColor(look->tint);
}

void spDol::setNumber(int number) {
    _nNumber = number;
    refreshNumber();
}

void spDol::enableNum(bool on) {
    _bNumEnabled = on;
    refreshNumber();
}

void spDol::setSpecialNumColor(bool on) {
    _bSpecialNum = on;
    refreshNumber();
}

void spDol::renderPicture(engine::Renderer& renderer, const engine::DrawState& parentState) {
    if (isVisible()) draw(renderer, stateWithin(parentState));
}

void spDol::renderNumber(engine::Renderer& renderer, const engine::DrawState& parentState) {
    // The label follows the stone's transform but starts from white, so the stone's tint does not
    // mix with the colour of the digits.
    if (isVisible() && _pNumber)
        _pNumber->render(renderer, {stateWithin(parentState).transform, engine::kWhite});
}

void spDol::refreshNumber() {
    if (!_bNumEnabled || _nNumber < 1) {
        // The pointer is cleared along with the removal, so the next number gets a new label and
        // the removed one is not touched again.
        if (_pNumber) std::exchange(_pNumber, nullptr)->removeFromParent();
        return;
    }
    if (!_pNumber) _pNumber = add(makeDigits(kRimmedDigits), center() + kNumberOffset, zorder::kContent);
    const engine::Color plain = _nType == DOL_WHITE ? palette::kInk : palette::kLightText;
    _pNumber->setText(std::to_string(_nNumber));
    // The highlight takes precedence over the colour chosen to stand out from the stone.
    _pNumber->setColor(_bSpecialNum ? kLastNumberColor : plain);
    _pNumber->setScale(numberScale(_nNumber));
}
