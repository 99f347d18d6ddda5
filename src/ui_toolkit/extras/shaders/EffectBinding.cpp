/*
 * Links sprites to fragment shaders. An effect is looked up in a table of sources, joined with the
 * common GLSL code, and fetched from the renderer as a named program; the sprite then gets an
 * Effect on that program. Uniforms that depend on the picture and the time are filled in on
 * binding and must be refreshed afterwards by whoever draws or animates the sprite.
 */
#include "ui_toolkit/extras/shaders/EffectBinding.h"

#include <algorithm>

#include "GlslSources.h"
#include "engine/scene/Director.h"

namespace {

/// The time starts afresh after so many frames, before it grows too large for a shader's precision.
constexpr long kFramesInLoop = 1000;

struct EffectSource {
    ImageEffect effect;
    const char* name;
    const char* text;
};

constexpr EffectSource kSources[] = {
    {ImageEffect::Grayscale, "Grayscale", glsl::Grayscale_frag},
    {ImageEffect::White, "White", glsl::White_frag},
    {ImageEffect::GaussianBlur, "GaussianBlur", glsl::GaussianBlur_frag},
    {ImageEffect::Halftone, "Halftone", glsl::Halftone_frag},
    {ImageEffect::Pixellate, "Pixellate", glsl::Pixellate_frag},
    {ImageEffect::Polkadot, "Polkadot", glsl::Polkadot_frag},
    {ImageEffect::Sepia, "Sepia", glsl::Sepia_frag},
    {ImageEffect::Sketch, "Sketch", glsl::Sketch_frag},
    {ImageEffect::Vignette, "Vignette", glsl::Vignette_frag},
    {ImageEffect::Trapezoid, "Trapezoid", glsl::Trapezoid_frag},
    {ImageEffect::WaterWave, "WaterWave", glsl::WaterWave_frag},
    {ImageEffect::Noise, "Noise", glsl::Noise_frag},
    {ImageEffect::Emboss, "Emboss", glsl::Emboss_frag},
    {ImageEffect::Swirl, "Swirl", glsl::Swirl_frag},
    {ImageEffect::Pinch, "Pinch", glsl::Pinch_frag},
    {ImageEffect::Shiny, "Shiny", glsl::Shiny_frag},
    {ImageEffect::ButtonNormal, "ButtonNormal", glsl::ButtonNormal_frag},
    {ImageEffect::ButtonPressed, "ButtonPressed", glsl::ButtonPressed_frag},
    {ImageEffect::ButtonDisabled, "ButtonDisabled", glsl::ButtonDisabled_frag},
    {ImageEffect::ButtonGrey, "ButtonGrey", glsl::ButtonGrey_frag},
    {ImageEffect::ButtonGreyPressed, "ButtonGreyPressed", glsl::ButtonGreyPressed_frag},
};

}  // namespace

void bindEffect(engine::Sprite& sprite, ImageEffect effect, std::string_view family) {
    const auto* source = std::ranges::find(kSources, effect, &EffectSource::effect);
    // `None` has no row in the table, so it ends here and takes the effect off.
    if (source == std::end(kSources)) return sprite.setEffect(nullptr);
    // The family keeps names of different carriers apart: Grayscale is "ShaderType::Grayscale" for
    // an ImageViewEx and "Type::Grayscale" for a ShaderAction, two programs with the same source.
    bindProgram(sprite, std::string(family) + "::" + source->name, source->text);
}

void bindProgram(engine::Sprite& sprite, const std::string& name, const char* effectSource,
                 const char* vertexSource) {
    const std::string fragmentSource = std::string(glsl::Common_glsl) + effectSource;
    engine::Renderer& renderer = engine::director().renderer();
    // The cache goes by name, so one name must stand for one pair of sources. The Effect is made
    // anew on each binding, so callers set arguments such as "arg1" after it.
    sprite.setEffect(
        engine::Effect::create(renderer.namedProgram(name, fragmentSource.c_str(), vertexSource)));
    refreshUniforms(sprite);
}

void setUniform(engine::Sprite& sprite, const std::string& name, engine::Effect::Uniform value) {
    if (engine::Effect* effect = sprite.effect()) effect->set(name, std::move(value));
}

void refreshUniforms(engine::Sprite& sprite) {
    engine::Effect* effect = sprite.effect();
    const engine::Frame& frame = sprite.frame();
    // An empty frame has no texture to measure.
    if (!effect || !frame) return;

    const engine::Rect uv = frame.uv();
    effect->set("textureSize", frame.texture->pixelSize().at({1, 1}));
    effect->set("texCoordLeftTop", uv.origin());
    // The far corner is origin plus size: origin (0.25, 0.5) and size (0.5, 0.25) give (0.75,
    // 0.75).
    effect->set("texCoordRightBottom", uv.origin() + uv.size().at({1, 1}));
    const engine::Director& director = engine::director();
    // The remainder is taken before the product. At 1/60 s a frame, frame 2500 gives 500 / 60,
    // about 8.3 seconds.
    effect->set("time_loop", director.frameCount() % kFramesInLoop * director.frameInterval());
}
