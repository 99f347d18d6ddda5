#include "ui_toolkit/label/Labels.h"

#include "engine/core/MissingResource.h"
#include "ui_toolkit/UiContext.h"

namespace {
/// About the size of the bitmap fonts.
constexpr float kStandInFontSize = 52;
}  // namespace

LabelEx* makeLabel(std::string_view text, const LabelLook& look) {
    // The text comes last, so that it is set only once.
    LabelEx* label =
        LabelEx::createCenterSystemFont(kSystemFont, UiContext::current().getFontSize(look.size), {});
    label->setColor(look.color);
    label->setOutline(look.color, look.outline);
    label->setShadow(look.shadow);
    label->setLineWidth(look.width);
    label->setAlign(look.align);
    label->setItalic(look.italic);
    label->setText(text);
    return label;
}

LabelEx* makeDigits(const char* fontFile, std::string_view text, engine::Point shadow) {
    LabelEx* label = LabelEx::createWithBMFont(fontFile, text);
    if (!label) {
        engine::reportMissingResource("font", fontFile);
        label = LabelEx::createCenterSystemFont(kSystemFont, kStandInFontSize, text);
    }
    label->setShadow(shadow);
    return label;
}

void shrinkToWidth(engine::Node* node, float maxWidth, float scale) {
    node->setScale(node->width() * scale > maxWidth ? maxWidth / node->width() : scale);
}

void shrinkFontBelowHeight(engine::Label* label, float limit, float step) {
    while (label->height() >= limit && label->fontSize() > step) label->setFontSize(label->fontSize() - step);
}
