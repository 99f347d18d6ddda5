#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/scene/Sprite.h"

/// Shows a sprite under water, in which drops make rings. The waves are a height field that is stepped on the
/// graphics processor. It starts still and hidden: set `_bUpdateEnabled` and show `getOutputSprite()`.
class WaveRipples : public engine::Node {
public:
    /// Null for a null or empty sprite. The sprite serves as the source only, and need not be in a scene;
    /// its whole texture is switched to nearest sampling.
    static WaveRipples* createWithSprite(engine::Sprite* sprite);
    bool initWithSprite(engine::Sprite* sprite);

    engine::Sprite* getOutputSprite() const { return _pOutputSprite; }
    /// The newest field, with the heights in the red channel.
    engine::RenderTarget* getHeightField() const { return _pField; }

    /// Lets a drop fall in the next frame, at a point measured from the picture's top left corner.
    void fireWaveAt(engine::Point point);
    /// Lets drops fall under every finger. The touches go on to what lies behind.
    void enableTouchWave(bool on) { setTouchEnabled(on); }

    void update(float seconds) override;
    bool hitTest(engine::Point) const override { return true; }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override { onTouchMove(touch); }

    bool _bUpdateEnabled = false;
    /// The height of the steady swell, in units.
    float _fWavePower = 1;

private:
    /// Lets a drop fall under a finger that has landed or moved.
    void onTouchMove(const engine::Touch& touch);
    void calculateHeighField();
    void swapRenderTextures();
    void applyRipplesToSprite(engine::Sprite& sprite, engine::RenderTarget& texture);

    engine::Ref<engine::Sprite> _pSource;
    engine::Ref<engine::Sprite> _pOutputSprite;
    engine::Ref<engine::RenderTarget> _pOutput;
    // Three fields take turns, because a step reads two and may not draw into either of them.
    engine::Ref<engine::RenderTarget> _pPreviousField;
    engine::Ref<engine::RenderTarget> _pField;
    engine::Ref<engine::RenderTarget> _pNextField;
    engine::Ref<engine::Effect> _pFieldStep;
    bool _bCauseRipple = false;
    /// In pixels of the field.
    engine::Point _sRippleOrigin;
    float _fWavePhase = 0;
};
