#include "ui_toolkit/label/TextLayout.h"

#include <algorithm>

#include "_common/text/StrUtil.h"
#include "engine/core/Utf.h"
#include "engine/scene/Actions.h"
#include "engine/text/SystemFonts.h"

namespace act = engine::act;

namespace {
constexpr const char* kEllipsis = "...";
constexpr float kMarqueePause = 1;
constexpr float kMarqueeUnitsPerSecond = 30;
}  // namespace

TextLayout* TextLayout::create(const std::string& text, const std::string& fontName, float fontSize) {
    return engine::create<TextLayout>(text, fontName, fontSize);
}

bool TextLayout::init(const std::string& text, const std::string& fontName, float fontSize) {
    setClipsChildren(true);
    setCascadesColor(true);
    _pLabel = place(engine::make<_LabelEx>(), {.anchor = engine::anchor::kBottomLeft});
    setFontName(fontName);
    setFontSize(static_cast<int>(fontSize));
    setString(text);
    return true;
}

void TextLayout::setFontName(const std::string& name) {
    if (!_pLabel) return;
    engine::TextStyle style = _pLabel->style();
    style.font = engine::loadFontFile(name).value_or(name);
    _pLabel->setStyle(style);
    showText();
}

void TextLayout::setFontSize(int size) {
    if (!_pLabel) return;
    _pLabel->setFontSize(static_cast<float>(size));
    showText();
}

void TextLayout::setString(const std::string& text) {
    int errorPos = 0;
    _strText =
        StrUtil::isValidUTF8(text, errorPos) ? text : text.substr(0, static_cast<std::size_t>(errorPos));
    showText();
}

void TextLayout::setSize(engine::Size size) {
    Node::setSize(size);
    showText();
}

void TextLayout::enableEndEllipsize(bool on) {
    _bEndEllipsize = on;
    showText();
}

void TextLayout::showText() {
    if (!_pLabel) return;
    _pLabel->setLineWidth(_bEndEllipsize || _bMarquee ? 0 : width());
    _pLabel->setText(_bEndEllipsize ? StrUtil::ReplaceString(_strText, "\n", " ") : _strText);
    if (_bEndEllipsize) shortenLabelTTFString(_pLabel, static_cast<int>(width()));
}

void TextLayout::shortenLabelTTFString(engine::Label* label, int width) {
    const auto fits = [&](const std::string& text) {
        return label->widthOf(text) <= static_cast<float>(width);
    };
    if (fits(label->text())) return;
    // The ellipsis takes room, so no more than the characters that fit alone can be kept; one layout of the
    // whole text tells how many those are, and only shorter beginnings are laid out.
    std::u32string kept = engine::toUtf32(label->text());
    kept.resize(std::min(kept.size(), label->charactersWithin(label->text(), static_cast<float>(width)) + 1));
    while (!kept.empty() && !fits(engine::toUtf8(kept) + kEllipsis)) kept.pop_back();
    label->setText(engine::toUtf8(kept) + kEllipsis);
}

void TextLayout::runMarquee(MARQUEE_TYPE, float speed) {
    if (!_pLabel) return;
    stopMarquee();
    _bMarquee = true;
    enableEndEllipsize(false);
    const float overflow = _pLabel->width() - width();
    if (overflow < 0 || speed <= 0) return;
    const float seconds = overflow / (speed * kMarqueeUnitsPerSecond);
    _pLabel->run(act::forever({act::delay(kMarqueePause), act::moveTo(seconds, {-overflow, 0}),
                               act::delay(kMarqueePause), act::moveTo(seconds, {})}));
}

void TextLayout::stopMarquee() {
    if (!_pLabel) return;
    _bMarquee = false;
    _pLabel->stopActions();
    _pLabel->setPosition({});
}

void TextLayout::clear() {
    if (_pLabel) _pLabel->removeFromParent();
    _pLabel = nullptr;
}
