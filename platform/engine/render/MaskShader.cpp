/*
 * Paints both edges of a mask with one program, which lays a saved copy of the surface over the
 * drawing, weighted by one minus the mask's coverage. `prepare` has to succeed before `use`, which
 * dereferences the program. The pass that begins a mask fills the copy for its depth, and the pass
 * that ends it samples that same copy.
 */
#include "engine/render/MaskShader.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

constexpr const char* kFragmentSource = R"(
uniform sampler2D uTexture;
uniform sampler2D uBackdrop;
uniform vec4 uBackdropPixels;
uniform float uThreshold;
varying vec2 vTexCoord;
varying vec4 vTint;
void main() {
    float coverage = texture2D(uTexture, vTexCoord).a * vTint.a;
    if (coverage <= uThreshold) discard;
    vec2 place = (gl_FragCoord.xy - uBackdropPixels.xy) / uBackdropPixels.zw;
    gl_FragColor = texture2D(uBackdrop, place) * (1.0 - coverage);
}
)";

constexpr GLint kBackdropUnit = 1;

}  // namespace

bool MaskShader::prepare() {
    _program = Program::link(Program::kStandardVertexSource, kFragmentSource);
    return _program;
}

Program& MaskShader::use(const Pass& pass, const Rect& pixels) {
    const bool begins = pass.masking == Pass::Masking::Add;
    glActiveTexture(GL_TEXTURE0 + kBackdropUnit);
    // `Renderer::masked` raises the depth between the two passes, so both must arrive at one key:
    // a mask begun at depth 0 stores under 1, and its end runs at depth 1.
    bindBackdrop(begins ? pass.maskDepth + 1 : pass.maskDepth);
    if (begins) {
        // The window need not have an alpha channel, and a copy cannot make one up.
        const GLenum format = pass.canvas.target ? GL_RGBA : GL_RGB;
        glCopyTexImage2D(GL_TEXTURE_2D, 0, format, pixels.x, pixels.y, pixels.width, pixels.height, 0);
    }
    // Back to unit 0, or the next texture bound for drawing would replace the backdrop.
    glActiveTexture(GL_TEXTURE0);

    _program->use();
    glUniform1i(_program->uniformLocation("uBackdrop"), kBackdropUnit);
    glUniform4f(_program->uniformLocation("uBackdropPixels"), pixels.x, pixels.y, pixels.width,
                pixels.height);
    glUniform1f(_program->uniformLocation("uThreshold"), pass.alphaThreshold);
    return *_program;
}

void MaskShader::bindBackdrop(int depth) {
    GpuHandle& backdrop = _backdrops[depth];
    if (backdrop.name()) return glBindTexture(GL_TEXTURE_2D, backdrop.name());
    backdrop = bindNewTexture();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

}  // namespace engine
