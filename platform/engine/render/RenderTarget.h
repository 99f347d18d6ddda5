#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A texture to draw into. The result is upright, like any other texture: show it with
/// `Sprite::create(target->texture())`.
class RenderTarget : public Object {
public:
    /// A transparent target that covers (0, 0) to `size` of the scene.
    static RenderTarget* create(Size size, float pixelsPerUnit = 1);
    RenderTarget(Size size, float pixelsPerUnit);

    Texture* texture() const { return _texture.get(); }
    Size size() const { return _size; }

    /// Runs `content`, typically `node->render(renderer, {})`, with this as the canvas; without a colour
    /// it draws over what is there.
    void paint(Renderer& renderer, std::optional<Color> clearColor, const Renderer::Drawing& content);
    Bitmap read(Renderer& renderer);

    /// The canvas that covers this target.
    Canvas canvas();

    /// For the renderer: makes this the framebuffer.
    void bind();

private:
    Size _size;
    Ref<Texture> _texture;
    GpuHandle _framebuffer;
    GpuHandle _stencil;
};

}  // namespace engine
