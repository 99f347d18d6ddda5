#pragma once

#include <string>

#include "engine/render/Geometry.h"

namespace engine {

/// One finger, or the mouse with its button down. Positions are in the scene's space.
struct Touch {
    int id = 0;
    Point position = {};
    Point start = {};
};

struct Wheel {
    Point position = {};
    /// Notches turned; positive is away from the user (scroll up, zoom in).
    float steps = 0;
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// What has the keyboard: see `Input::beginEditing`.
class TextReceiver {
public:
    /// UTF-8 text that was typed, pasted or committed by the input method.
    virtual void onText(const std::string& text) = 0;
    /// The text that the input method is still composing; empty when there is none.
    virtual void onComposition(const std::string& text) = 0;
    virtual void onEditKey(EditKey key) = 0;
    /// Another receiver has taken the keyboard.
    virtual void onKeyboardLost() = 0;

protected:
    ~TextReceiver() = default;
};

}  // namespace engine
