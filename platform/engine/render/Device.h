#pragma once

#include <memory>
#include <span>

#include "engine/render/GlWindow.h"
#include "engine/render/MaskShader.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Turns the renderer's batches into OpenGL calls. Each call sets all the state it depends on.
class Device {
public:
    /// Without a window the device works off screen, and makes its context only when it is first needed.
    explicit Device(std::unique_ptr<GlWindow> window = nullptr) : _window(std::move(window)) {}

    /// Makes sure that there is a context.
    void prepare();
    /// Fills the canvas's whole surface, beyond its viewport too, and forgets its masks.
    void clear(const Canvas& canvas, Color color);
    /// The vertices are in the scene's space, their colours premultiplied.
    void draw(const Pass& pass, const Material& material, std::span<const Vertex> vertices);
    Bitmap read(const Canvas& canvas);

private:
    void bind(const Canvas& canvas);
    Program& useProgram(const Pass& pass, const Material& material);

    // First, so that the context goes last.
    std::unique_ptr<GlWindow> _window;
    Ref<Program> _plainProgram;
    MaskShader _maskShader;
    Ref<Texture> _white;
    GpuHandle _vertexBuffer;
};

}  // namespace engine
