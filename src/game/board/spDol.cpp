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

constexpr SDolLook BLACK_STONE{"stone_black", 0.74f};
constexpr SDolLook WHITE_STONE{"stone_white", BLACK_STONE.scale};
constexpr SDolLook FORBIDDEN_MARK{"stone_x", 0.592f};
constexpr SDolLook BLACK_HINT{"stone_o", 0.37f, palette::kInk};
constexpr SDolLook WHITE_HINT{"stone_o", BLACK_HINT.scale, palette::kSoftWhite};

constexpr engine::Color LAST_NUMBER_COLOR{240, 20, 20};
constexpr engine::Point NUMBER_OFFSET{0, -10};

std::optional<SDolLook> lookOf(TDOLTYPE type) {
    if (isBlackX(type)) return FORBIDDEN_MARK;
    switch (type) {
        case DOL_BLACK: return BLACK_STONE;
        case DOL_WHITE: return WHITE_STONE;
        case DOL_BLACK_HINT: return BLACK_HINT;
        case DOL_WHITE_HINT: return WHITE_HINT;
        default: return std::nullopt;
    }
}

float numberScale(int number) {
    return number < 10 ? 0.76f : number < 100 ? 0.74f : 0.62f;
}

}  // namespace

spDol* spDol::create(TDOLTYPE type) {
    return engine::create<spDol>(type);
}

bool spDol::init(TDOLTYPE type) {
    setFrame(BLACK_STONE.frame);
    setScale(BLACK_STONE.scale);
    change(type);
    return true;
}

void spDol::change(TDOLTYPE type) {
    if (type == _nType) return;
    const std::optional<SDolLook> look = lookOf(type);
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
    if (isVisible() && _pNumber)
        _pNumber->render(renderer, {stateWithin(parentState).transform, engine::kWhite});
}

void spDol::refreshNumber() {
    if (!_bNumEnabled || _nNumber < 1) {
        if (_pNumber) std::exchange(_pNumber, nullptr)->removeFromParent();
        return;
    }
    if (!_pNumber) _pNumber = add(makeDigits(kRimmedDigits), center() + NUMBER_OFFSET, zorder::kContent);
    const engine::Color plain = _nType == DOL_WHITE ? palette::kInk : palette::kLightText;
    _pNumber->setText(std::to_string(_nNumber));
    _pNumber->setColor(_bSpecialNum ? LAST_NUMBER_COLOR : plain);
    _pNumber->setScale(numberScale(_nNumber));
}
