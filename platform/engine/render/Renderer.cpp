/*
 * Gathers triangles into batches and ends a batch when the material or the pass changes. Batches
 * for a render target go to the device at once, while those for the window are held back until the
 * whole content has run. `paintWindow` compares them with the previous ones and draws only if
 * something differs.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Device.h"

namespace engine {

Renderer::Renderer(std::unique_ptr<Device> device) : _device(std::move(device)) {}

Renderer::~Renderer() = default;

void Renderer::drawQuad(const Material& material, const DrawState& state, const Rect& rect, const Rect& uv) {
    // Returning before `use` keeps an unseen quad from breaking up the current batch.
    if (state.tint.a == 0 || state.transform.apply(rect).intersection(_pass.clip).isEmpty()) return;
    use(material);
    const Transform& toScene = state.transform;
    const Color tint = state.tint.premultiplied();
    // The scene's y points up but the texture's rows run down, so the bottom corners take the
    // larger v: by default the bottom left gets (0, 1) and the top left (0, 0).
    const Vertex bottomLeft{toScene.apply(rect.origin()), {uv.x, uv.top()}, tint};
    const Vertex bottomRight{toScene.apply(Point(rect.right(), rect.y)), {uv.right(), uv.top()}, tint};
    const Vertex topLeft{toScene.apply(Point(rect.x, rect.top())), {uv.x, uv.y}, tint};
    const Vertex topRight{toScene.apply(Point(rect.right(), rect.top())), {uv.right(), uv.y}, tint};
    _batch.vertices.insert(_batch.vertices.end(),
                           {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight});
}

void Renderer::drawTriangles(const Material& material, const DrawState& state,
                             std::span<const Vertex> vertices) {
    if (state.tint.a == 0 || vertices.empty()) return;
    use(material);
    for (const Vertex& vertex : vertices) {
        // Vertex colour and tint are multiplied first, and the product is premultiplied once.
        _batch.vertices.push_back(
            {state.transform.apply(vertex.position), vertex.uv, (vertex.color * state.tint).premultiplied()});
    }
}

void Renderer::clipped(const Rect& area, const Drawing& content) {
    Pass pass = _pass;
    pass.clip = pass.clip.intersection(area);
    if (!pass.clip.isEmpty()) within(pass, content);
}

// `mask` runs twice and has to draw the same both times, so that the last pass undoes the first.
// From depth 0, the mask is added at 0, the content is drawn at 1 and the mask is removed at 1.
void Renderer::masked(const Drawing& mask, float alphaThreshold, const Drawing& content) {
    Pass pass = _pass;
    pass.alphaThreshold = alphaThreshold;
    pass.masking = Pass::Masking::Add;
    within(pass, mask);

    ++pass.maskDepth;
    pass.masking = Pass::Masking::Obey;
    within(pass, content);

    pass.masking = Pass::Masking::Remove;
    within(pass, mask);
}

void Renderer::paint(const Canvas& canvas, std::optional<Color> clearColor, const Drawing& content) {
    // Batches are compared by texture pointer, so new pixels in the same texture would go
    // unnoticed.
    invalidateWindow();  // It may be showing this target.
    within({canvas, canvas.area}, [&] {
        if (clearColor) _device->clear(canvas, *clearColor);
        content();
    });
}

bool Renderer::paintWindow(const Canvas& canvas, const Drawing& content) {
    // Holding the old batches until the comparison keeps their textures alive, so no new texture
    // can pass for an old one by reusing its address.
    const std::vector<Batch> shown = std::exchange(_windowBatches, {});
    within({canvas, canvas.area}, content);
    // Read after the content has run, so that a `paint` nested in it still counts for this frame.
    const bool isStale = std::exchange(_windowIsStale, false);
    if (!isStale && std::ranges::equal(_windowBatches, shown, &Batch::looksLike)) return false;

    _device->clear(canvas, kBlack);
    for (const Batch& batch : _windowBatches) submit(batch);
    return true;
}

float Renderer::pixelsPerUnit() const {
    const Canvas& canvas = _pass.canvas;
    return canvas.area.isEmpty() ? 1 : canvas.viewport.width / canvas.area.width;
}

Point Renderer::snappedToPixel(Point point) const {
    // The viewport is rounded to whole pixels, so a pixel is not quite as high as it is wide.
    const auto snap = [](float at, float units, float pixels) {
        // With 100 units on 150 pixels, 33.5 lies at pixel 50.25, which rounds to 50 and maps back
        // to about 33.33.
        return std::round(at / units * pixels) / pixels * units;
    };
    const Canvas& canvas = _pass.canvas;
    return {snap(point.x, canvas.area.width, canvas.viewport.width),
            snap(point.y, canvas.area.height, canvas.viewport.height)};
}

Program* Renderer::compile(const char* vertexSource, const char* fragmentSource) {
    _device->prepare();
    return Program::link(vertexSource, fragmentSource);
}

Program* Renderer::namedProgram(const std::string& name, const char* fragmentSource,
                                const char* vertexSource) {
    Ref<Program>& program = _programs[name];
    // The name alone is the key, so other sources under a known name are ignored. A failed compile
    // leaves null and is tried again next time.
    if (!program) program = compile(vertexSource, fragmentSource);
    return program;
}

void Renderer::use(const Material& material) {
    if (material == _batch.material()) return;
    // Waiting vertices belong to the old material and must go out before the fields change.
    flush();
    _batch.texture = material.texture;
    _batch.effect = material.effect;
    _batch.blend = material.blend;
}

void Renderer::flush() {
    if (_batch.vertices.empty()) return;
    // The pass is recorded only now, so `_pass` must not change while vertices wait; `within`
    // flushes on both sides of its change for that reason.
    _batch.pass = _pass;
    if (_pass.canvas.target) {
        submit(_batch);
    } else {
        _windowBatches.push_back(_batch);
    }
    _batch.vertices.clear();
}

void Renderer::submit(const Batch& batch) {
    _device->draw(batch.pass, batch.material(), batch.vertices);
    ++_drawCalls;
}

void Renderer::within(const Pass& pass, const Drawing& content) {
    flush();
    const Pass outer = std::exchange(_pass, pass);
    content();
    flush();
    _pass = outer;
}

}  // namespace engine
