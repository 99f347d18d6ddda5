#pragma once

#include <map>

#include "engine/render/Renderer.h"

namespace engine {

/// Draws the two passes of a mask. The stencil buffer alone would give it a jagged edge, so what lies behind
/// is copied when the mask begins, and laid back over the content when it ends, as far as it is translucent.
class MaskShader {
public:
    /// Needs a current context; false when the program does not compile.
    bool prepare();
    /// Makes ready for a pass that adds or removes a mask within those pixels of the bound surface.
    Program& use(const Pass& pass, const Rect& pixels);

private:
    void bindBackdrop(int depth);

    Ref<Program> _program;
    /// A texture for each depth of nesting.
    std::map<int, GpuHandle> _backdrops;
};

}  // namespace engine
