/*
 * Keeps a cleaned text, a style and the block typeset from them, and makes a new block whenever a
 * setter really changes something. The setters end in refresh, which also gives the node its size;
 * the measuring methods typeset a throwaway block instead and leave the label as it is.
 */
#include "engine/text/Label.h"

#include "engine/core/Utf.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/BitmapTextBlock.h"
#include "engine/text/SystemTextBlock.h"

namespace engine {
namespace {

std::string wellFormed(std::string_view text) {
    std::u32string characters = toUtf32(text);
    // Pango is handed the text as a C string, which a zero character would cut short.
    std::erase(characters, U'\0');
    return toUtf8(characters);
}

}  // namespace

Label* Label::create(std::string_view text, TextStyle style) {
    Label* label = make<Label>(std::move(style));
    label->setText(text);
    return label;
}

Label::Label(TextStyle style) : _style(std::move(style)) {
    setAnchor(anchor::kCenter);
    refresh();
}

Label::~Label() = default;

void Label::setText(std::string_view text) {
    std::string mended = wellFormed(text);
    if (mended == _text) return;
    _text = std::move(mended);
    refresh();
}

void Label::setStyle(const TextStyle& style) {
    if (style == _style) return;
    _style = style;
    refresh();
}

void Label::setBitmapFont(std::shared_ptr<const BitmapFont> font) {
    // A block must not outlive its font, so refresh has to replace the old one before anything is
    // drawn. Without a new font the size stays as it was.
    _bitmapFont = std::move(font);
    if (_bitmapFont) _style.fontSize = _bitmapFont->size();
    refresh();
}

float Label::widthOf(std::string_view text) const {
    return text.empty() ? 0 : typesetUnwrapped(text)->size().width;
}

std::size_t Label::charactersWithin(std::string_view text, float width) const {
    return text.empty() ? 0 : typesetUnwrapped(text)->charactersWithin(width);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    if (_block) _block->draw(renderer, state);
}

std::unique_ptr<TextBlock> Label::typeset(const std::string& text, const TextStyle& style) const {
    if (_bitmapFont) return std::make_unique<BitmapTextBlock>(text, style, *_bitmapFont);
    return std::make_unique<SystemTextBlock>(text, style);
}

std::unique_ptr<TextBlock> Label::typesetUnwrapped(std::string_view text) const {
    TextStyle unwrapped = _style;
    // With no box the lines do not wrap and the block's width is the text's own.
    unwrapped.box = {};
    return typeset(wellFormed(text), unwrapped);
}

void Label::refresh() {
    _block = _text.empty() ? nullptr : typeset(_text, _style);
    // An empty label has no block and keeps the size of its box.
    setSize(_block ? _block->size() : _style.box);
}

}  // namespace engine
