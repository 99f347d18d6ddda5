#include "ui_toolkit/input/customEditBox.h"

#include "_common/text/StrUtil.h"
#include "engine/scene/NineSlice.h"
#include "ui_toolkit/UiContext.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/Plates.h"

using engine::NineSlice;

namespace {

constexpr engine::Color kFocusColor{19, 41, 140};
constexpr engine::Color kIdleColor{200, 200, 200};
constexpr engine::Color kTextColor{51, 51, 51};
constexpr float kFontSize = 36;
constexpr float kPlaceholderFontSize = 34;
constexpr engine::Size kRim{3, 3};
constexpr engine::Point kFieldOrigin{50, 10};
constexpr std::size_t kMaxLength = 32;
constexpr std::size_t kMaxPasswordLength = 6;

engine::TextStyle gameFont(float size) {
    const UiContext& context = UiContext::current();
    return {.font = kSystemFont, .fontSize = context.getFontSize(size), .language = context._strCurLang};
}

}  // namespace

customEditBox* customEditBox::create(InputType type, engine::Size size, const std::string& placeholder) {
    return engine::create<customEditBox>(type, size, placeholder);
}

bool customEditBox::init(InputType type, engine::Size size, const std::string& placeholder) {
    _nType = type;
    setSize(size);
    _pFrame = add(makeRoundEdge(size, kIdleColor), center());
    // The frame is shaded inside, which would swallow the pale placeholder.
    add(makeRoundBox(size - kRim * 2), center());
    addEditBox(placeholder);
    return true;
}

void customEditBox::addEditBox(const std::string& placeholder) {
    const engine::Size field = size() - engine::Size(kFieldOrigin.x, kFieldOrigin.y) * 2;
    add(NineSlice::create("white_3x3", {}, field), center());
    _pEditBox = add(engine::EditBox::create(field), kFieldOrigin);
    _pEditBox->setFont(gameFont(kFontSize), kTextColor);
    _pEditBox->setPlaceholder(placeholder, gameFont(kPlaceholderFontSize), kIdleColor);
    _pEditBox->setDigitsOnly(takesDigits());
    _pEditBox->setMasked(_nType == PASSWORD);
    _pEditBox->setMaxLength(_nType == PASSWORD ? kMaxPasswordLength : kMaxLength);
    _pEditBox->setDelegate(this);
}

std::string customEditBox::getText() const {
    return StrUtil::Trim(_pEditBox->text());
}

void customEditBox::setText(const std::string& text) {
    _pEditBox->setText(text);
    setFocusColor(!text.empty());
}

void customEditBox::setFocusColor(bool on) {
    _pFrame->setColor(on ? kFocusColor : kIdleColor);
}

void customEditBox::onTextChanged(engine::EditBox&, const std::string& text) {
    const std::string kept = filtered(text);
    if (kept != text) _pEditBox->setText(kept);
    if (_textChangedCallback) _textChangedCallback();
}

void customEditBox::onReturn(engine::EditBox&) {
    if (takesDigits()) setText(filtered(getText()));
}

std::string customEditBox::filtered(const std::string& text) const {
    if (takesDigits()) return StrUtil::getOnlyNumberString(text);
    // A blank typed at either end goes at once; one between words is put there with the caret.
    std::string kept = StrUtil::Trim(text);
    if (_nType != TEXT) return kept;
    for (const char* banned : {"“", "”", "‘", "’", "\"", "'", "\\", "/"}) {
        kept = StrUtil::ReplaceString(kept, banned, "");
    }
    return kept;
}
