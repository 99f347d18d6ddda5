/*
 * Draws batches of triangles with OpenGL ES 2, into the window or into a render target. A draw
 * binds its canvas, then sets the clip, masking, blending, program, projection and texture before
 * it uploads the vertices to the one shared buffer. Masks are counted in the stencil buffer: mask
 * shapes raise or lower the count of the pixels they cover, and ordinary drawing passes only where
 * the count equals the pass's depth. The context and the shared objects are made on first use.
 */
#include "engine/render/Device.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstddef>
#include <stdexcept>

#include "engine/render/RenderTarget.h"

namespace engine {
namespace {

constexpr Rect kClipSpace{-1, -1, 2, 2};
constexpr GLuint kAllStencilBits = 0xFF;

/// Maps the canvas's area onto `to`. A target is drawn upside down, which puts its top row first in memory.
Transform mapping(const Canvas& canvas, Rect to) {
    // Starting at the top with a negative height turns the rectangle over: clip space becomes {-1,
    // 1, 2, -2}, so the bottom edge of the area lands at y = 1.
    if (canvas.target) to = {to.x, to.top(), to.width, -to.height};
    Transform map{{to.width / canvas.area.width, 0}, {0, to.height / canvas.area.height}};
    // Puts the area's own origin on the corner of `to`: an area that starts at x = 100 and is 200
    // wide is scaled by 0.01, and gets the origin -1 - 1 = -2.
    map.origin = to.origin() - map.applyToVector(canvas.area.origin());
    return map;
}

void setProjection(Program& program, const Canvas& canvas) {
    const Transform t = mapping(canvas, kClipSpace);
    // Column by column, since ES 2 does not accept GL_TRUE for the transpose flag.
    const std::array<GLfloat, 9> columns{t.xAxis.x, t.xAxis.y,  0,          t.yAxis.x, t.yAxis.y,
                                         0,         t.origin.x, t.origin.y, 1};
    glUniformMatrix3fv(program.uniformLocation("uProjection"), 1, GL_FALSE, columns.data());
}

/// The pass's clip in whole pixels of its surface.
Rect clippedPixels(const Pass& pass) {
    // The mapping may flip y, but apply() gives an upright rectangle again, so the size passed to
    // glScissor does not turn negative.
    const Rect exact = mapping(pass.canvas, pass.canvas.viewport).apply(pass.clip);
    // The corners are rounded and the size taken from them, so that clips which share an edge
    // still meet: 0 to 10.4 and 10.4 to 20 become 0 to 10 and 10 to 20.
    const Point low(std::round(exact.x), std::round(exact.y));
    return {low, Size(std::round(exact.right()) - low.x, std::round(exact.top()) - low.y)};
}

void setClip(const Pass& pass) {
    const Rect pixels = clippedPixels(pass);
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.x, pixels.y, pixels.width, pixels.height);
}

void setMasking(const Pass& pass) {
    const bool adds = pass.masking == Pass::Masking::Add;
    const bool obeys = pass.masking == Pass::Masking::Obey;
    glColorMask(!adds, !adds, !adds, !adds);
    // At depth 0 there is no mask to obey. Adding the first mask also has depth 0, but needs the
    // stencil test on, because the count changes only while it is enabled.
    if (obeys && pass.maskDepth == 0) return glDisable(GL_STENCIL_TEST);

    glEnable(GL_STENCIL_TEST);
    // Adding at depth 1 raises to 2 only the pixels already inside the outer mask, and removing at
    // depth 2 lowers those to 1 again. Where triangles of one shape overlap, a pixel is counted
    // once, as after the first change it no longer equals the depth.
    glStencilFunc(GL_EQUAL, pass.maskDepth, kAllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, obeys ? GL_KEEP : adds ? GL_INCR : GL_DECR);
}

void setBlend(Blend blend) {
    // The source factor is one because the colours are premultiplied already. Additive blending
    // changes only how colour adds up; alpha accumulates in the same way in both modes.
    glBlendFuncSeparate(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

void describeAttribute(Program::Attribute attribute, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so tint bytes from 0 to 255 reach the shader as 0 to
    // 1.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

GpuHandle createVertexBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    // The attribute pointers below refer to the buffer bound at the time they are set. It has to
    // stay bound afterwards, because draw() uploads to GL_ARRAY_BUFFER without binding it again.
    glBindBuffer(GL_ARRAY_BUFFER, name);
    describeAttribute(Program::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(Program::kTexCoord, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(Program::kTint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    return {name, [](unsigned doomed) { glDeleteBuffers(1, &doomed); }};
}

/// The ways that scenes draw in the window, each of which the driver may prepare only when it is first used.
struct WayOfDrawing {
    Sampling sampling;
    Pass::Masking masking;
    int maskDepth;
};

/// Roughly in the order in which a first scene needs them.
constexpr std::array kWaysOfDrawing{
    WayOfDrawing{Sampling::Smooth, Pass::Masking::Obey, 0},
    WayOfDrawing{Sampling::Smooth, Pass::Masking::Add, 0},
    WayOfDrawing{Sampling::Linear, Pass::Masking::Obey, 0},
    WayOfDrawing{Sampling::Smooth, Pass::Masking::Obey, 1},
    WayOfDrawing{Sampling::Smooth, Pass::Masking::Remove, 1},
    WayOfDrawing{Sampling::Nearest, Pass::Masking::Obey, 0},
    WayOfDrawing{Sampling::Linear, Pass::Masking::Obey, 1},
    WayOfDrawing{Sampling::Nearest, Pass::Masking::Obey, 1},
};

}  // namespace

void Device::prepare() {
    if (_plainProgram) return;
    // The context has to exist before the shaders, texture and buffer below can be made.
    if (!_window) _window = GlWindow::offscreen();
    _plainProgram = Program::link(Program::kStandardVertexSource, Program::kStandardFragmentSource);
    if (!_plainProgram || !_maskShader.prepare())
        throw std::runtime_error("the graphics driver cannot compile shaders");
    // Bound by draws whose material has no texture, so that the program has something to sample.
    _white = Texture::create(Bitmap::filled(1, 1, kWhite), 1, Sampling::Nearest);
    _vertexBuffer = createVertexBuffer();
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

void Device::bind(const Canvas& canvas) {
    prepare();
    if (canvas.target) {
        canvas.target->bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(canvas.viewport.x, canvas.viewport.y, canvas.viewport.width, canvas.viewport.height);
}

void Device::clear(const Canvas& canvas, Color color) {
    bind(canvas);
    const Color stored = color.premultiplied();
    constexpr float kFull = kOpaque;
    // glClear obeys the scissor and the colour mask, which an earlier draw may have left
    // restricted.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(stored.r / kFull, stored.g / kFull, stored.b / kFull, stored.a / kFull);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Program& Device::useProgram(const Pass& pass, const Material& material) {
    // The material is not passed on, so an effect has no influence on the shader that draws a
    // mask.
    if (pass.masking != Pass::Masking::Obey) return _maskShader.use(pass, clippedPixels(pass));
    Program& program = material.effect ? material.effect->program() : *_plainProgram;
    program.use();
    if (material.effect) material.effect->upload();
    return program;
}

void Device::draw(const Pass& pass, const Material& material, std::span<const Vertex> vertices) {
    bind(pass.canvas);
    setClip(pass);
    setMasking(pass);
    setBlend(material.blend);
    // glUniform calls go to the current program, so useProgram() has to take effect before the
    // projection is set; as an argument it does.
    setProjection(useProgram(pass, material), pass.canvas);
    (material.texture ? material.texture : _white.get())->bind();
    // Replacing the whole store lets the driver hand out new memory instead of waiting for an
    // earlier draw that still reads the old.
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, vertices.size());
}

Bitmap Device::read(const Canvas& canvas) {
    bind(canvas);
    Bitmap bitmap = Bitmap::filled(canvas.viewport.width, canvas.viewport.height, kTransparent);
    // The lowest row of the surface comes first. In a target, which is drawn upside down, that is
    // the top row of the picture.
    glReadPixels(canvas.viewport.x, canvas.viewport.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    return bitmap;
}

bool Device::warmUp() {
    // A device without a window is not given a context just to be warmed up.
    if (_warmedUp == kWaysOfDrawing.size() || !_window) return false;
    prepare();
    const WayOfDrawing& way = kWaysOfDrawing[_warmedUp++];
    // Sheets have sides of powers of two and texts not, which some drivers tell apart.
    const int side = way.sampling == Sampling::Smooth ? 2 : 3;
    Texture* texture = way.sampling == Sampling::Nearest
                           ? _white.get()
                           : Texture::create(Bitmap::filled(side, side, kTransparent), 1, way.sampling);
    const Rect pixel(0, 0, 1, 1);
    const Pass pass{
        .canvas = {pixel, pixel}, .clip = pixel, .maskDepth = way.maskDepth, .masking = way.masking};
    const Vertex corner{{0, 0}, {0, 0}, kTransparent};
    const std::array vertices{corner, corner, corner};
    draw(pass, {texture}, vertices);
    return true;
}

}  // namespace engine
