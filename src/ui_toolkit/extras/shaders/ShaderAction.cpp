/*
 * Animates an effect's strength: the start finds the target's sprite and binds the effect, and
 * each update writes the interpolated value to "arg1".
 */
#include "ui_toolkit/extras/shaders/ShaderAction.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "ui_toolkit/extras/shaders/EffectBinding.h"

namespace {

using enum ImageEffect;
// Indexed by Type, so both lists must keep the same order.
constexpr ImageEffect kActionEffects[] = {None,     Grayscale, White,  GaussianBlur, Halftone,  Pixellate,
                                          Polkadot, Sepia,     Sketch, Vignette,     Trapezoid, WaterWave,
                                          Noise,    Emboss,    Swirl,  Pinch};

/// The node itself when it is a sprite; of a button, the rearmost sprite on it.
engine::Sprite* pictureOf(engine::Node* node) {
    if (!dynamic_cast<engine::Button*>(node)) return dynamic_cast<engine::Sprite*>(node);
    for (engine::Node* child : node->children()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) return sprite;
    }
    return nullptr;
}

}  // namespace

ShaderAction* ShaderAction::create(Type type, float duration, float from, float to) {
    return engine::make<ShaderAction>(type, duration, from, to);
}

ShaderAction::ShaderAction(Type type, float duration, float from, float to)
    : TimedAction(duration), _nType(type), _fFrom(from), _fTo(to) {}

void ShaderAction::startWithTarget(engine::Node& node) {
    _pSprite = pictureOf(&node);
    if (_pSprite) bindEffect(*_pSprite, effectOf(_nType, kActionEffects), "Type");
    // Sets the starting strength at once, so that the new effect is not drawn without its
    // argument.
    update(0);
}

void ShaderAction::update(float progress) {
    // Empty when the target has no picture, or when the sprite has gone before the action ended.
    if (!_pSprite) return;
    // The target may be a plain Sprite, which does not refresh its uniforms when drawn as an
    // EffectSprite does.
    refreshUniforms(*_pSprite);
    // From 2 to 10, a progress of 0.25 gives 4.
    setUniform(*_pSprite, "arg1", std::lerp(_fFrom, _fTo, progress));
}
