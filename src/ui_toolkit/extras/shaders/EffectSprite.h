#pragma once

#include <string>

#include "engine/scene/Sprite.h"

/// What the name of an image stands for.
enum class TextureType { File, SpriteFrame };

/// The picture of that name; an empty one for an empty name.
engine::Frame loadFrame(const std::string& image, TextureType type);

/// A sprite that keeps the uniforms of its effect in step with its picture and the time.
class EffectSprite : public engine::Sprite {
public:
    /// Sets the arguments of the present effect.
    virtual void setShaderArgValue(float a1, float a2 = 0, float a3 = 0);

protected:
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;
};
