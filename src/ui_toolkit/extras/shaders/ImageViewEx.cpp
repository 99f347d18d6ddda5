/*
 * Makes image views whose effect is picked from a table by shader type.
 */
#include "ui_toolkit/extras/shaders/ImageViewEx.h"

#include "ui_toolkit/extras/shaders/EffectBinding.h"

namespace {
using enum ImageEffect;
// Indexed by ShaderType, so the order must match. RoadTrapezoid is 10, past the last index 9, and
// so becomes None.
constexpr ImageEffect kViewEffects[] = {None,     Grayscale, GaussianBlur, Halftone, Pixellate,
                                        Polkadot, Sepia,     Sketch,       Vignette, Trapezoid};
}  // namespace

ImageViewEx* ImageViewEx::create(const std::string& image, TextureType type) {
    auto* view = engine::make<ImageViewEx>();
    view->setFrame(loadFrame(image, type));
    return view;
}

void ImageViewEx::setShader(ShaderType type, float a1, float a2, float a3) {
    bindEffect(*this, effectOf(type, kViewEffects), "ShaderType");
    setShaderArgValue(a1, a2, a3);
}
