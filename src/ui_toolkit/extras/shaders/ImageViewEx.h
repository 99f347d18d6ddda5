#pragma once

#include "ui_toolkit/extras/shaders/EffectSprite.h"

/// An image with a still effect.
class ImageViewEx : public EffectSprite {
public:
    /// `NotUse` and `RoadTrapezoid` draw the plain picture.
    enum class ShaderType {
        NotUse,
        Grayscale,
        GaussianBlur,
        Halftone,
        Pixellate,
        Polkadot,
        Sepia,
        Sketch,
        Vignette,
        Trapezoid,
        RoadTrapezoid,
    };

    static ImageViewEx* create(const std::string& image = {}, TextureType type = TextureType::File);

    void setShader(ShaderType type, float a1 = 0, float a2 = 0, float a3 = 0);
};
