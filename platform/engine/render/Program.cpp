/*
 * Builds shader programs and feeds them their uniform values. `Program::link` compiles both
 * stages, fixes the attribute slots and yields an object only if every step succeeds.
 * `Effect::upload` then looks up each stored uniform through the program's location cache and
 * sends it with the call that fits its type, so the program must already be in use.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

// OpenGL ES 2 gives fragment shaders no default float precision, so a source without this would
// not compile.
constexpr const char* kFragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

void logFailure(GLuint name, decltype(&glGetShaderInfoLog) readLog) {
    std::array<char, 1024> message{};
    readLog(name, message.size(), nullptr, message.data());
    log(LogLevel::Error, "shader", message.data());
}

GpuHandle compileShader(GLenum stage, const char* source) {
    GpuHandle shader(glCreateShader(stage), glDeleteShader);
    // GL joins the parts in order, which puts the precision statement ahead of the source. The
    // null lengths mean that both strings end in a zero byte.
    const std::array parts{stage == GL_FRAGMENT_SHADER ? kFragmentPreamble : "", source};
    glShaderSource(shader.name(), parts.size(), parts.data(), nullptr);
    glCompileShader(shader.name());

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.name(), GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    logFailure(shader.name(), glGetShaderInfoLog);
    return {};
}

/// Hands one uniform's value to the program in use. Unit 0 is the picture's, so further textures follow it.
struct UniformUploader {
    GLint location = -1;
    GLint nextUnit = 1;

    // The type held in the variant picks the call, and GL rejects a mismatch: a float uniform has
    // to be set with 1.0f, since an int 1 would leave it unchanged.
    void operator()(int value) const { glUniform1i(location, value); }
    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Point value) const { glUniform2f(location, value.x, value.y); }
    void operator()(const Ref<Texture>& texture) {
        // A null texture takes up no unit and leaves the uniform as it was.
        if (!texture) return;
        glActiveTexture(GL_TEXTURE0 + nextUnit);
        texture->bind();
        // Unit 0 becomes active again so that later binds reach the picture and not this texture.
        glActiveTexture(GL_TEXTURE0);
        glUniform1i(location, nextUnit++);
    }
};

}  // namespace

const char* const Program::kStandardVertexSource = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aTint;
uniform mat3 uProjection;
varying vec2 vTexCoord;
varying vec4 vTint;
void main() {
    gl_Position = vec4((uProjection * vec3(aPosition, 1.0)).xy, 0.0, 1.0);
    vTexCoord = aTexCoord;
    vTint = aTint;
}
)";

// The bias leans towards the finer mipmap: plain trilinear filtering visibly softens flat artwork.
const char* const Program::kStandardFragmentSource = R"(
uniform sampler2D uTexture;
varying vec2 vTexCoord;
varying vec4 vTint;
void main() {
    gl_FragColor = texture2D(uTexture, vTexCoord, -0.5) * vTint;
}
)";

Program* Program::link(const char* vertexSource, const char* fragmentSource) {
    // GL keeps attached shaders until the program goes, so these handles may end with the
    // function.
    const GpuHandle vertex = compileShader(GL_VERTEX_SHADER, vertexSource);
    const GpuHandle fragment = compileShader(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertex.name() || !fragment.name()) return nullptr;

    GpuHandle program(glCreateProgram(), glDeleteProgram);
    glAttachShader(program.name(), vertex.name());
    glAttachShader(program.name(), fragment.name());
    // Bindings count only from the next link, so they come before it. Fixed slots (0, 1 and 2) let
    // one vertex layout serve every program.
    glBindAttribLocation(program.name(), kPosition, "aPosition");
    glBindAttribLocation(program.name(), kTexCoord, "aTexCoord");
    glBindAttribLocation(program.name(), kTint, "aTint");
    glLinkProgram(program.name());

    GLint linked = GL_FALSE;
    // Two stages that compile can still fail to link, for instance when a varying differs in type.
    glGetProgramiv(program.name(), GL_LINK_STATUS, &linked);
    if (linked) return make<Program>(std::move(program));
    logFailure(program.name(), glGetProgramInfoLog);
    return nullptr;
}

void Program::use() const {
    glUseProgram(_handle.name());
}

int Program::uniformLocation(const std::string& name) {
    const auto [entry, isNew] = _locations.try_emplace(name);
    // A result of -1 is kept too, so GL is asked once for each name.
    if (isNew) entry->second = glGetUniformLocation(_handle.name(), name.c_str());
    return entry->second;
}

Effect* Effect::create(Program* program) {
    return program ? make<Effect>(program) : nullptr;
}

void Effect::upload() const {
    UniformUploader uploader;
    // One uploader serves the whole loop, because its unit counter must carry on: textures named
    // "a" and "b" land on units 1 and 2, in the map's name order.
    for (const auto& [name, value] : _uniforms) {
        uploader.location = _program->uniformLocation(name);
        if (uploader.location >= 0) std::visit(uploader, value);
    }
}

}  // namespace engine
