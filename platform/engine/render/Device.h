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
    /// Draws one pixel of the window in one more of the ways that scenes draw, so that the driver makes ready
    /// what that needs before a scene waits for it; false once every way has been drawn. Only between a
    /// frame and the next, which clears the window before anything of it is shown.
    bool warmUp();

private:
    void bind(const Canvas& canvas);
    Program& useProgram(const Pass& pass, const Material& material);

    // First, so that the context goes last.
    std::unique_ptr<GlWindow> _window;
    Ref<Program> _plainProgram;
    MaskShader _maskShader;
    Ref<Texture> _white;
    std::size_t _warmedUp = 0;
    GpuHandle _vertexBuffer;
};

}  // namespace engine
