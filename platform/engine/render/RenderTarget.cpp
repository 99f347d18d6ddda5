/*
 * Backs a drawable surface with a texture, whose pixels exist from construction, and a
 * framebuffer, which `bind` makes on first use because it needs a current context. Painting and
 * reading go through the renderer with a canvas that maps the whole size to all the pixels.
 */
#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/Device.h"

namespace engine {
namespace {

int wholePixels(float length) {
    // A length of 0.3 rounds to 0 and is raised to 1, so that no side of the texture vanishes.
    return std::max(1L, std::lround(length));
}

}  // namespace

RenderTarget* RenderTarget::create(Size size, float pixelsPerUnit) {
    return make<RenderTarget>(size, pixelsPerUnit);
}

RenderTarget::RenderTarget(Size size, float pixelsPerUnit)
    : _size(size),
      _texture(Texture::create(Bitmap::filled(wholePixels(size.width * pixelsPerUnit),
                                              wholePixels(size.height * pixelsPerUnit), kTransparent),
                               pixelsPerUnit, Sampling::Linear)) {}

Canvas RenderTarget::canvas() {
    // The canvas holds a plain pointer to this target and must not outlive it.
    return {{{}, _size}, {{}, _texture->pixelSize()}, this};
}

void RenderTarget::paint(Renderer& renderer, std::optional<Color> clearColor,
                         const Renderer::Drawing& content) {
    renderer.paint(canvas(), clearColor, content);
}

Bitmap RenderTarget::read(Renderer& renderer) {
    return renderer.device().read(canvas());
}

void RenderTarget::bind() {
    if (_framebuffer.name()) return glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());

    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    _stencil = {name, [](unsigned doomed) { glDeleteRenderbuffers(1, &doomed); }};
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    // OpenGL ES 2 requires attachments of equal size, so the stencil takes the texture's pixels.
    const Size pixels = _texture->pixelSize();
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, pixels.width, pixels.height);

    glGenFramebuffers(1, &name);
    _framebuffer = {name, [](unsigned doomed) { glDeleteFramebuffers(1, &doomed); }};
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->bind(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil.name());
    // A new stencil buffer has undefined contents, and a scissor left on would confine the clear
    // to a part of it.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
}

}  // namespace engine
