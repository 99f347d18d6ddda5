#pragma once

#include "ui_toolkit/extras/shaders/EffectSprite.h"

/// A sprite with an effect, which may move by itself.
class ShaderSprite : public EffectSprite {
public:
    /// `NotUse`, `RoadTrapezoid` and `ShinyEffect` draw the plain picture.
    enum class ShaderType {
        NotUse,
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
        RoadTrapezoid,
        WaterWave,
        ShinyEffect,
    };

    static ShaderSprite* create(const std::string& file = {});
    /// The splash picture, which the platform bridge hands out.
    static ShaderSprite* createLauncherImage();
    static ShaderSprite* createWithSpriteFrame(const engine::Frame& frame);
    static ShaderSprite* createWithSpriteFrameName(const std::string& frameName);

    /// `White` is a flash that fades out in `a1` seconds.
    void setShader(ShaderType type, float a1 = 0, float a2 = 0, float a3 = 0);
    void setShaderArgValue(float a1, float a2 = 0, float a3 = 0) override;
    /// Has the sprite gleam every 1 to 5 seconds, until another effect is set.
    void makeRandomShinyEffect();

    void update(float seconds) override;

private:
    enum class Motion { None, Fading, Gleaming };

    void setMotion(Motion motion);
    void fade(float seconds);
    void gleam(float seconds);

    Motion _nMotion = Motion::None;
    float _fWhiteStart = 0;
    float _fWhiteLeft = 0;
    float _fShinyClock = 0;
    float _fNextShine = 0;
};
