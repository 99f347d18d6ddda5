/*
 * Turns image names into frames, and brings the uniforms of a sprite's effect up to date just
 * before it is drawn.
 */
#include "ui_toolkit/extras/shaders/EffectSprite.h"

#include "engine/scene/Director.h"
#include "ui_toolkit/extras/shaders/EffectBinding.h"

engine::Frame loadFrame(const std::string& image, TextureType type) {
    if (image.empty()) return {};
    engine::Pictures& pictures = engine::director().pictures();
    return type == TextureType::File ? engine::Frame::whole(pictures.texture(image)) : pictures.frame(image);
}

void EffectSprite::setShaderArgValue(float a1, float a2, float a3) {
    setUniform(*this, "arg1", a1);
    setUniform(*this, "arg2", a2);
    setUniform(*this, "arg3", a3);
}

void EffectSprite::draw(engine::Renderer& renderer, const engine::DrawState& state) {
    // Comes before the base draw, so that a frame changed since the last draw is shown with its
    // own texture bounds.
    refreshUniforms(*this);
    Sprite::draw(renderer, state);
}
