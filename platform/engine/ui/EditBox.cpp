#include "engine/ui/EditBox.h"

#include <algorithm>

#include "engine/core/Utf.h"
#include "engine/scene/Actions.h"
#include "engine/scene/ColorBox.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float kMarkThickness = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr char32_t kMask = U'•';

bool isControl(char32_t character) {
    constexpr char32_t kLineSeparator = 0x2028;
    constexpr char32_t kParagraphSeparator = 0x2029;
    return character < U' ' || (character >= U'\x7f' && character <= U'\x9f') ||
           character == kLineSeparator || character == kParagraphSeparator;
}

}  // namespace

EditBox* EditBox::create(Size size) {
    return make<EditBox>(size);
}

EditBox::EditBox(Size size)
    : _line(add(Node::create(), {0, size.height / 2})),
      _label(_line->place(Label::create(), {.anchor = anchor::kLeft})),
      _placeholder(_line->place(Label::create(), {.anchor = anchor::kLeft})),
      _caretMark(_line->place(ColorBox::create({}, kWhite), {.anchor = anchor::kLeft, .visible = false})),
      _compositionMark(_line->add(ColorBox::create({}, kWhite))) {
    setSize(size);
    setClipsChildren(true);
    setTouchEnabled(true);
}

EditBox::~EditBox() {
    if (_editing && Director::current()) director().input().endEditing(*this);
}

std::string EditBox::text() const {
    return toUtf8(_text);
}

void EditBox::setText(std::string_view text) {
    const std::size_t behindCaret = _text.size() - _caret;
    _text = toUtf32(text).substr(0, _maxLength);
    _caret = _text.size() - std::min(behindCaret, _text.size());
    refresh();
}

void EditBox::setFont(const TextStyle& style, Color color) {
    _label->setStyle(style);
    for (Node* part : {static_cast<Node*>(_label), _caretMark, _compositionMark}) part->setColor(color);
    refresh();
}

void EditBox::setPlaceholder(std::string_view text, const TextStyle& style, Color color) {
    _placeholder->setStyle(style);
    _placeholder->setColor(color);
    _placeholder->setText(text);
}

void EditBox::setMasked(bool on) {
    _masked = on;
    refresh();
}

void EditBox::setEnabled(bool enabled) {
    setTouchEnabled(enabled);
    if (!enabled) endEditing();
}

void EditBox::beginEditing() {
    if (_editing || !isTouchEnabled()) return;
    director().input().beginEditing(*this, worldBounds());
    _editing = true;
    refresh();
    if (_delegate) _delegate->onEditingBegan(*this);
}

void EditBox::endEditing() {
    if (!_editing) return;
    _editing = false;
    _composition.clear();
    director().input().endEditing(*this);
    refresh();
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (!hitTest(touch.position)) return;
    _caret = indexNearest(_line->toLocal(touch.position).x);
    refresh();
    beginEditing();
}

void EditBox::onText(const std::string& text) {
    std::u32string entered = toUtf32(text);
    std::erase_if(entered, [this](char32_t character) { return !accepts(character); });
    entered = entered.substr(0, _maxLength - std::min(_text.size(), _maxLength));
    _composition.clear();
    _text.insert(_caret, entered);
    _caret += entered.size();
    refresh();
    if (!entered.empty()) announceChange();
}

void EditBox::onComposition(const std::string& text) {
    _composition = toUtf32(text);
    refresh();
}

void EditBox::onEditKey(EditKey key) {
    // While the input method composes, the keys are meant for it.
    if (!_composition.empty()) return;
    switch (key) {
        case EditKey::Backspace:
            if (_caret > 0) erase(_caret - 1);
            break;
        case EditKey::Delete:
            if (_caret < _text.size()) erase(_caret);
            break;
        case EditKey::Left: _caret -= _caret > 0; break;
        case EditKey::Right: _caret += _caret < _text.size(); break;
        case EditKey::Home: _caret = 0; break;
        case EditKey::End: _caret = _text.size(); break;
        case EditKey::Enter:
            endEditing();
            if (_delegate) _delegate->onReturn(*this);
            break;
    }
    refresh();
}

bool EditBox::accepts(char32_t character) const {
    return _digitsOnly ? character >= U'0' && character <= U'9' : !isControl(character);
}

void EditBox::erase(std::size_t index) {
    _text.erase(index, 1);
    _caret = index;
    announceChange();
}

void EditBox::announceChange() {
    if (_delegate) _delegate->onTextChanged(*this, text());
}

std::string EditBox::shown(std::u32string_view text) const {
    return _masked ? toUtf8(std::u32string(text.size(), kMask)) : toUtf8(text);
}

float EditBox::widthBefore(std::size_t index) const {
    return _label->widthOf(shown(_text.substr(0, index)));
}

std::size_t EditBox::indexNearest(float x) const {
    std::size_t index = 0;
    while (index < _text.size() && (widthBefore(index) + widthBefore(index + 1)) / 2 < x) ++index;
    return index;
}

void EditBox::refresh() {
    _label->setText(shown(std::u32string(_text).insert(_caret, _composition)));
    _placeholder->setVisible(_label->text().empty());

    const float start = widthBefore(_caret);
    const float composed = _label->widthOf(shown(_composition));
    _compositionMark->setPosition({start, -_label->height() / 2});
    _compositionMark->setSize({composed, kMarkThickness});
    placeCaret(start + composed);
}

void EditBox::placeCaret(float x) {
    _caretMark->setPosition({x, 0});
    _caretMark->setSize({kMarkThickness, _label->fontSize()});
    _caretMark->setVisible(_editing);
    _caretMark->stopActions();
    if (_editing) {
        _caretMark->run(
            act::forever({act::delay(kBlinkSeconds), act::hide(), act::delay(kBlinkSeconds), act::show()}));
    }

    // The line slides as little as keeps the caret in view, and no further than its end needs.
    const float room = std::max(width() - kMarkThickness, 0.0f);
    const float shift = std::clamp(_line->position().x, -x, room - x);
    const float overflow = std::max(_label->width() - room, 0.0f);
    _line->setPosition({_editing ? std::clamp(shift, -overflow, 0.0f) : 0, _line->position().y});
}

}  // namespace engine
