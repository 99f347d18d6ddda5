/*
 * Draws a button as one background sprite whose frame and effect are worked out anew from the
 * shader mode and the enabled and pressed states. The image loaders and the setters for shader and
 * enabling end in showState, which picks the frame, binds the effect and lays the children out.
 * The long press runs beside the ordinary touch handling: a new press starts a named timer,
 * straying or the end of the press cancels it, and its expiry gives up the touch before the
 * listener is called.
 */
#include "ui_toolkit/extras/shaders/ButtonEx.h"

#include "engine/text/Label.h"
#include "ui_toolkit/extras/shaders/EffectBinding.h"

namespace {

constexpr const char* kLongTouchTimer = "sechdule_key_long_event";
constexpr float kLongTouchSeconds = 1;
/// How far a resting finger may stray.
constexpr float kLongTouchSlack = 10;
/// Behind whatever the caller adds.
constexpr int kImageZ = -1;

// Grey is tested first and ignores `enabled`, so a disabled Grey button keeps its grey look. For
// Status, disabled wins over pressed: (Status, false, true) gives ButtonDisabled.
ImageEffect effectOfState(ButtonEx::Shader shader, bool enabled, bool pressed) {
    using enum ImageEffect;
    if (shader == ButtonEx::Shader::Grey) return pressed ? ButtonGreyPressed : ButtonGrey;
    if (shader != ButtonEx::Shader::Status) return None;
    if (!enabled) return ButtonDisabled;
    return pressed ? ButtonPressed : ButtonNormal;
}

}  // namespace

ButtonEx* ButtonEx::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                           TextureType type) {
    auto* button = engine::make<ButtonEx>();
    button->loadTextureNormal(normal, type);
    button->loadTexturePressed(pressed, type);
    button->loadTextureDisabled(disabled, type);
    return button;
}

ButtonEx::ButtonEx()
    : _pImage(add(engine::make<EffectSprite>(), kImageZ)),
      _pTitleImage(add(engine::Sprite::create())),
      _pTitle(add(engine::Label::create())) {}

// Overwrites the button's size with that of the image, so a caller who wants another size must set
// it after this call.
void ButtonEx::loadTextureNormal(const std::string& image, TextureType type) {
    _sNormal = loadFrame(image, type);
    setSize(_sNormal.size());
    showState();
}

void ButtonEx::loadTexturePressed(const std::string& image, TextureType type) {
    _sPressed = loadFrame(image, type);
    showState();
}

void ButtonEx::loadTextureDisabled(const std::string& image, TextureType type) {
    _sDisabled = loadFrame(image, type);
    showState();
}

void ButtonEx::setStateShader(Shader shader) {
    _nShader = shader;
    showState();
}

void ButtonEx::setTitleText(std::string_view text) {
    _pTitle->setText(text);
}

void ButtonEx::setTitleImage(const std::string& image, engine::Point offset, TextureType type) {
    _pTitleImage->setFrame(loadFrame(image, type));
    _sTitleOffset = offset;
    layOut();
}

// Goes down depth first and gives every descendant the same value, in place of the opacity it had.
// `node` itself is left as it is.
void ButtonEx::setOpacityAllChild(engine::Node* node, int opacity) {
    for (engine::Node* child : node->children()) {
        child->setOpacity(opacity);
        setOpacityAllChild(child, opacity);
    }
}

void ButtonEx::setSize(engine::Size size) {
    Button::setSize(size);
    layOut();
}

void ButtonEx::setEnabled(bool enabled) {
    Button::setEnabled(enabled);
    showState();
}

// Without an image for the disabled state, a disabled button falls through to the pressed or
// normal one.
const engine::Frame& ButtonEx::frameOfState() const {
    if (_nShader != Shader::Default) return _sNormal;
    if (!isEnabled() && _sDisabled) return _sDisabled;
    return isPressed() && _sPressed ? _sPressed : _sNormal;
}

void ButtonEx::showState() {
    // The frame goes in before the effect, because binding reads the sprite's frame to fill the
    // texture uniforms.
    _pImage->setFrame(frameOfState());
    bindEffect(*_pImage, effectOfState(_nShader, isEnabled(), isPressed()), "ButtonEx");
    layOut();
}

void ButtonEx::layOut() {
    _pImage->setSize(size());
    _pImage->setPosition(center());
    _pTitleImage->setPosition(center() + _sTitleOffset);
    _pTitle->setPosition(center());
}

bool ButtonEx::hitTest(engine::Point world) const {
    const auto [left, top, right, bottom] = _sTouchMargin;
    // The y axis points up, so the bottom margin moves the origin. A button of 100 by 40 with 10
    // left and right and 5 above and below gives the area from (-10, -5), 120 wide and 50 high.
    const engine::Rect area(-left, -bottom, width() + left + right, height() + top + bottom);
    return !area.isEmpty() && area.contains(toLocal(world));
}

bool ButtonEx::onTouchBegan(const engine::Touch& touch) {
    const bool wasPressed = isPressed();
    const bool accepted = Button::onTouchBegan(touch);
    // Comparing the state before and after the base call finds the touch that caused the press. A
    // second finger on a pressed button neither restarts the timer nor replaces the saved touch.
    if (_fnLongTouch && isPressed() && !wasPressed) {
        _sTouch = touch;
        after(
            kLongTouchSeconds, [this] { fireLongTouch(); }, kLongTouchTimer);
    }
    return accepted;
}

void ButtonEx::onTouchMoved(const engine::Touch& touch) {
    Button::onTouchMoved(touch);
    // Measured from where the touch began, so slow drift adds up. A move by (6, 8) is exactly 10
    // and still counts as resting; (8, 8), about 11.3, ends the wait, and moving back does not
    // start it again.
    if (touch.id == _sTouch.id && touch.position.distanceTo(touch.start) > kLongTouchSlack) {
        cancelTimer(kLongTouchTimer);
    }
}

void ButtonEx::onPressStateChangedToNormal() {
    // Without this, a short tap would still fire the long press when the second is over.
    cancelTimer(kLongTouchTimer);
    showState();
}

void ButtonEx::fireLongTouch() {
    // The timer hands over no touch, hence the copy saved in onTouchBegan.
    onTouchCancelled(_sTouch);
    // A copy, because the callback may replace itself.
    if (const auto callback = _fnLongTouch) callback();
}
