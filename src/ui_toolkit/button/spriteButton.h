#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"

namespace engine {
class NineSlice;
class Sprite;
}  // namespace engine

/// A button whose face is a sprite or nine-slice, darkened while it is pressed or disabled. Set its handler
/// with `onTap`, or see `placeButton`.
class spriteButton : public engine::Button {
public:
    /// The dark copy's opacity as a fraction of the face's.
    static constexpr float _fMaxBlackOpacity = 0.5f;

    static spriteButton* create(const std::string& frameName);
    static spriteButton* create(engine::Sprite* face);
    static spriteButton* create(engine::NineSlice* face);
    /// An invisible button: a hit area or a touch blocker.
    static spriteButton* create(engine::Size size);

    bool init(const std::string& frameName);
    bool init(engine::Sprite* face);
    bool init(engine::NineSlice* face);
    bool init(engine::Size size);

    /// Null for a button made from a size.
    engine::Sprite* getFace() const { return _pFace; }

    void setSize(engine::Size size) override;
    void setEnabled(bool enabled) override { setEnabled(enabled, true); }
    /// Without `showDark`, a disabled button keeps its look.
    void setEnabled(bool enabled, bool showDark);
    /// Darkens a nine-slice face; does nothing to any other.
    void showGray(bool gray);

    /// Sets the position at which the button rests, and from which it sinks by the press offset.
    void setFixedPosition(engine::Point position);
    void setPressOffset(engine::Point offset) { _ptPressOffset = offset; }

protected:
    void onPressStateChangedToPressed() override { showPressed(true); }
    void onPressStateChangedToNormal() override { showPressed(false); }

private:
    void adoptFace(engine::Sprite* face, engine::Sprite* darkCopy, engine::Size size);
    void showPressed(bool pressed);
    void showDarkCopy(bool shown);

    engine::Sprite* _pFace = nullptr;
    engine::Sprite* _pDarkCopy = nullptr;
    bool _bNineSliceFace = false;
    engine::Point _ptRest;
    engine::Point _ptPressOffset;
};

inline constexpr engine::Point kPressOffset{5, -5};

/// Adds a button that rests at its placement, sinks while pressed and calls `handler` when tapped:
///
///     placeButton(this, spriteButton::create("btn_menu"), {.at = {600, 98}, .z = zorder::kContent},
///                 withClick([this] { openMenu(); }));
template <std::derived_from<spriteButton> Button>
Button* placeButton(engine::Node* parent, Button* button, const engine::Placement& placement,
                    std::function<void()> handler, engine::Point pressOffset = kPressOffset) {
    parent->place(button, placement);
    button->setFixedPosition(button->position());
    button->setPressOffset(pressOffset);
    button->onTap(std::move(handler));
    return button;
}

/// A handler that plays the click and then calls `handler`.
std::function<void()> withClick(std::function<void()> handler);

/// Adds the dark arrow that leads back from a screen. It plays no sound of its own.
void placeBackButton(engine::Node* parent, engine::Point at, std::function<void()> handler);
