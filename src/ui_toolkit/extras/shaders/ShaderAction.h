#pragma once

#include "engine/scene/Action.h"

namespace engine {
class Sprite;
}

/// Puts an effect on a sprite, or on the picture of a button, and moves its strength from one value to
/// another. The effect stays when the action has ended. Other targets are left alone.
class ShaderAction : public engine::TimedAction {
public:
    /// `NotUse` draws the plain picture.
    enum class Type {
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
        WaterWave,
        Noise,
        Emboss,
        Swirl,
        Pinch,
    };

    static ShaderAction* create(Type type, float duration, float from, float to);
    ShaderAction(Type type, float duration, float from, float to);

    ShaderAction* clone() const { return create(_nType, duration(), _fFrom, _fTo); }
    ShaderAction* reverse() const { return create(_nType, duration(), _fTo, _fFrom); }

private:
    void startWithTarget(engine::Node& node) override;
    void update(float progress) override;

    Type _nType;
    float _fFrom;
    float _fTo;
    engine::WeakRef<engine::Sprite> _pSprite;
};
