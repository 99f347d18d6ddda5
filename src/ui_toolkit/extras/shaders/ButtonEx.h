#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "ui_toolkit/extras/shaders/EffectSprite.h"

namespace engine {
class Label;
}

/// A button whose states are drawn by shaders, with a margin for the finger and a long press.
class ButtonEx : public engine::Button {
public:
    enum class Shader {
        Default,  ///< Each state shows its own image, plainly.
        Status,   ///< The normal image: darker while pressed, grey and faint while disabled.
        Grey,     ///< The normal image in grey, darker while pressed.
    };

    struct Margin {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    /// The normal image gives the button its size, and stands in for the other two where they are empty.
    static ButtonEx* create(const std::string& normal = {}, const std::string& pressed = {},
                            const std::string& disabled = {}, TextureType type = TextureType::File);
    ButtonEx();

    void loadTextureNormal(const std::string& image, TextureType type = TextureType::File);
    void loadTexturePressed(const std::string& image, TextureType type = TextureType::File);
    void loadTextureDisabled(const std::string& image, TextureType type = TextureType::File);
    void setStateShader(Shader shader);

    void setTitleText(std::string_view text);
    /// Shows an image at `offset` from the button's centre, in place of an earlier one.
    void setTitleImage(const std::string& image, engine::Point offset = {},
                       TextureType type = TextureType::File);

    /// Lets touches count that far outside the button.
    void setTouchMargin(const Margin& margin) { _sTouchMargin = margin; }
    /// Sets what happens when a finger rests on the button for a second. That touch is then no tap.
    void setLongTouchEventListener(std::function<void()> callback) { _fnLongTouch = std::move(callback); }
    void performClickEvent() { performTap(); }

    /// Sets the opacity of everything below `node`.
    static void setOpacityAllChild(engine::Node* node, int opacity);

    void setSize(engine::Size size) override;
    void setEnabled(bool enabled) override;
    bool hitTest(engine::Point world) const override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

protected:
    void onPressStateChangedToPressed() override { showState(); }
    void onPressStateChangedToNormal() override;

private:
    const engine::Frame& frameOfState() const;
    void showState();
    void layOut();
    void fireLongTouch();

    engine::Frame _sNormal;
    engine::Frame _sPressed;
    engine::Frame _sDisabled;
    Shader _nShader = Shader::Default;
    engine::Ref<EffectSprite> _pImage;
    engine::Ref<engine::Sprite> _pTitleImage;
    engine::Ref<engine::Label> _pTitle;
    engine::Point _sTitleOffset;
    Margin _sTouchMargin;
    std::function<void()> _fnLongTouch;
    /// The touch that last pressed the button.
    engine::Touch _sTouch;
};
