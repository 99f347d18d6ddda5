#include "ui_toolkit/panel/textRoundBox.h"

#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/Plates.h"

namespace {

struct Look {
    engine::Size size;
    engine::Color plate;
    engine::Color rim;
    engine::Color text;
    float fontSize;
};

constexpr Look kLooks[] = {
    {{220, 60}, {240, 240, 240, 220}, {89, 61, 25}, {89, 61, 25}, 42},
    {{170, 70}, {45, 32, 12, 150}, {30, 30, 30}, palette::kLightText, 36},
};

constexpr float kCaptionMargins = 10;

}  // namespace

textRoundBox* textRoundBox::create(const std::string& text, TTYPE style) {
    return engine::create<textRoundBox>(text, style);
}

bool textRoundBox::init(const std::string& text, TTYPE style) {
    setFrame("round_box");
    setInsets(kRoundInsets);
    if (style != LIGHT && style != DARK) return true;

    const Look& look = kLooks[style];
    setSize(look.size);
    setColor(look.plate);
    setOpacity(look.plate.a);
    Node* rim = add(makeRoundEdge(look.size, look.rim), center());
    Node* caption =
        rim->add(makeLabel(text, {.size = look.fontSize, .color = look.text}), center(), zorder::kFront);
    shrinkToWidth(caption, width() - kCaptionMargins);
    return true;
}
