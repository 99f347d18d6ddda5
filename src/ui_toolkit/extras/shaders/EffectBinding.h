#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Sprite.h"

/// The image effects. The file of the same name in glsl/ says what each does with its arguments.
enum class ImageEffect {
    None,
    Grayscale,
    White,
    GaussianBlur,
    Halftone,
    Pixellate,
    Polkadot,
    Sepia,
    Sketch,
    Vignette,
    Trapezoid,
    WaterWave,
    Noise,
    Emboss,
    Swirl,
    Pinch,
    Shiny,
    ButtonNormal,
    ButtonPressed,
    ButtonDisabled,
    ButtonGrey,
    ButtonGreyPressed,
};

/// The entry of a carrier's table for one of its types; `None` for a value outside the table.
template <class Type, std::size_t Count>
constexpr ImageEffect effectOf(Type type, const ImageEffect (&table)[Count]) {
    const auto index = static_cast<std::size_t>(type);
    return index < Count ? table[index] : ImageEffect::None;
}

/// Has the sprite drawn with an effect, or plainly for `None`. The program is compiled once, and kept in the
/// engine's cache as "<family>::<effect>".
void bindEffect(engine::Sprite& sprite, ImageEffect effect, std::string_view family);

/// The same for any source that defines `vec4 effect(vec2 uv)`; see glsl/Common.glsl.
void bindProgram(engine::Sprite& sprite, const std::string& name, const char* effectSource,
                 const char* vertexSource = engine::Program::kStandardVertexSource);

/// Does nothing for a sprite that is drawn plainly.
void setUniform(engine::Sprite& sprite, const std::string& name, engine::Effect::Uniform value);

/// Tells the sprite's effect the time, and where in its texture the sprite's present picture lies.
void refreshUniforms(engine::Sprite& sprite);
