#include "engine/scene/Mask.h"

#include "engine/render/Renderer.h"

namespace engine {

Mask* Mask::create(Node* stencil, float alphaThreshold) {
    Mask* mask = make<Mask>();
    mask->_stencil = stencil;
    mask->_alphaThreshold = alphaThreshold;
    return mask;
}

void Mask::drawWithChildren(Renderer& renderer, const DrawState& state) {
    if (!_stencil) return;
    renderer.masked([&] { _stencil->render(renderer, {state.transform}); }, _alphaThreshold,
                    [&] { Node::drawWithChildren(renderer, state); });
}

}  // namespace engine
