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
    const auto drawStencil = [&] { _stencil->render(renderer, {state.transform}); };
    const auto drawContent = [&] { Node::drawWithChildren(renderer, state); };
    renderer.clipped(state.transform.apply(_stencil->bounds()),
                     [&] { renderer.masked(drawStencil, _alphaThreshold, drawContent); });
}

}  // namespace engine
