#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/Texture.h"

namespace engine {

/// A linked pair of OpenGL ES 2 shaders; made by `Renderer::compile`.
///
/// A vertex shader is given `attribute vec2 aPosition` (design units), `attribute vec2 aTexCoord`,
/// `attribute vec4 aTint` (premultiplied) and `uniform mat3 uProjection`. The standard one hands on
/// `varying vec2 vTexCoord` and `varying vec4 vTint`. The picture is `uniform sampler2D uTexture`,
/// premultiplied. Fragment shaders need no precision statement.
class Program : public Object {
public:
    enum Attribute : unsigned { kPosition, kTexCoord, kTint };

    static const char* const kStandardVertexSource;
    static const char* const kStandardFragmentSource;

    explicit Program(GpuHandle handle) : _handle(std::move(handle)) {}

    /// Needs a current context. Null, with the compiler's message in the log, when the sources are faulty.
    static Program* link(const char* vertexSource, const char* fragmentSource);

    void use() const;
    /// The location of a uniform, or -1 when the program has none of that name.
    int uniformLocation(const std::string& name);

private:
    GpuHandle _handle;
    std::map<std::string, int> _locations;
};

/// A program together with the values of its uniforms, as one node is drawn with it.
class Effect : public Object {
public:
    using Uniform = std::variant<int, float, Point, Ref<Texture>>;

    /// Null for a null program, which draws the plain picture.
    static Effect* create(Program* program);
    explicit Effect(Program* program) : _program(program) {}

    Program& program() const { return *_program; }
    /// A uniform that the program lacks is ignored.
    void set(const std::string& name, Uniform value) { _uniforms[name] = std::move(value); }
    const std::map<std::string, Uniform>& uniforms() const { return _uniforms; }

    /// For the renderer: hands the uniforms to the program, which is in use.
    void upload() const;

private:
    Ref<Program> _program;
    std::map<std::string, Uniform> _uniforms;
};

}  // namespace engine
