#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/scene/Sprite.h"

/// Composes its children off screen once a frame and shows them as one picture, so that an effect works on
/// them as a whole. Anchored at its bottom left.
class PostRenderSprite : public engine::Sprite {
public:
    /// An empty size stands for that of the screen.
    static PostRenderSprite* create(engine::Size size);
    bool init(engine::Size size);

    void update(float seconds) override;

protected:
    void drawWithChildren(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    engine::Ref<engine::RenderTarget> _pTarget;
};
