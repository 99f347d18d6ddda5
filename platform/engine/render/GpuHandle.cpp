/*
 * Ties each OpenGL object to the context that made it by a counter: forgetting the context raises
 * it, after which older handles report 0 and skip their deleter.
 */
#include "engine/render/GpuHandle.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// Starts at 1 so that an empty handle, whose context is 0, does not match.
unsigned currentContext = 1;

}  // namespace

GpuHandle::GpuHandle(unsigned name, Deleter deleter)
    : _name(name), _context(currentContext), _deleter(deleter) {}

GpuHandle::~GpuHandle() {
    if (name()) _deleter(_name);
}

unsigned GpuHandle::name() const {
    return _context == currentContext ? _name : 0;
}

void GpuHandle::forgetContext() {
    ++currentContext;
}

GpuHandle bindNewTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // ES 2 can sample a texture whose sides are not powers of two only if it is clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return {name, [](unsigned doomed) { glDeleteTextures(1, &doomed); }};
}

}  // namespace engine
