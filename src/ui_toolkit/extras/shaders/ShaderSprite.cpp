/*
 * Gives a sprite an effect and, for two of them, drives it frame by frame. The motion is the
 * shared state: it switches updating on or off, tells update which step to run, and decides how
 * the first shader argument is read.
 */
#include "ui_toolkit/extras/shaders/ShaderSprite.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "ui_toolkit/extras/shaders/EffectBinding.h"

namespace {

using enum ImageEffect;
// Indexed by ShaderType. The second None fills the place of RoadTrapezoid, 11, so that WaterWave
// stays at 12; ShinyEffect, 13, lies past the end.
constexpr ImageEffect kSpriteEffects[] = {None,      Grayscale, White,    GaussianBlur, Halftone,
                                          Pixellate, Polkadot,  Sepia,    Sketch,       Vignette,
                                          Trapezoid, None,      WaterWave};
constexpr std::string_view kFamily = "ShaderType";

constexpr float kShortestShinePause = 1;
constexpr float kShinePauseSpread = 4;

}  // namespace

ShaderSprite* ShaderSprite::createLauncherImage() {
    return create("Default@2x~ipad.png");
}

ShaderSprite* ShaderSprite::create(const std::string& file) {
    return createWithSpriteFrame(loadFrame(file, TextureType::File));
}

ShaderSprite* ShaderSprite::createWithSpriteFrame(const engine::Frame& frame) {
    auto* sprite = engine::make<ShaderSprite>();
    sprite->setFrame(frame);
    return sprite;
}

ShaderSprite* ShaderSprite::createWithSpriteFrameName(const std::string& frameName) {
    ShaderSprite* sprite = create();
    sprite->setFrame(frameName);
    return sprite;
}

void ShaderSprite::setShader(ShaderType type, float a1, float a2, float a3) {
    bindEffect(*this, effectOf(type, kSpriteEffects), kFamily);
    // Must come before the arguments, because setShaderArgValue looks at the motion to tell
    // whether a1 is a duration.
    setMotion(type == ShaderType::White ? Motion::Fading : Motion::None);
    setShaderArgValue(a1, a2, a3);
}

void ShaderSprite::setShaderArgValue(float a1, float a2, float a3) {
    EffectSprite::setShaderArgValue(a1, a2, a3);
    if (_nMotion != Motion::Fading) return;
    _fWhiteStart = _fWhiteLeft = a1;
    // Replaces the seconds just written to "arg1" with a share of the flash: 1 at the start, or 0
    // when a1 is not positive.
    fade(0);
}

void ShaderSprite::makeRandomShinyEffect() {
    bindEffect(*this, Shiny, kFamily);
    setMotion(Motion::Gleaming);
    // With both at zero, the first update with time in it passes the mark, restarts the clock and
    // draws the first real pause.
    _fShinyClock = _fNextShine = 0;
    gleam(0);
}

void ShaderSprite::setMotion(Motion motion) {
    _nMotion = motion;
    setUpdating(motion != Motion::None);
}

void ShaderSprite::update(float seconds) {
    if (_nMotion == Motion::Fading) fade(seconds);
    if (_nMotion == Motion::Gleaming) gleam(seconds);
}

void ShaderSprite::fade(float seconds) {
    _fWhiteLeft = std::max(_fWhiteLeft - seconds, 0.0f);
    // The share that is left: with a start of 2 seconds, 0.5 seconds later it is 1.5 / 2 = 0.75.
    // The test avoids dividing by zero.
    setUniform(*this, "arg1", _fWhiteStart > 0 ? _fWhiteLeft / _fWhiteStart : 0.0f);
}

void ShaderSprite::gleam(float seconds) {
    _fShinyClock += seconds;
    if (_fShinyClock > _fNextShine) {
        _fShinyClock = 0;
        // A random 0.5 gives a pause of 3 seconds.
        _fNextShine = kShortestShinePause + kShinePauseSpread * engine::Random::unit();
    }
    setUniform(*this, "timePI", _fShinyClock);
}
