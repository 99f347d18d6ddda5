#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where a stencil node, itself unseen, would paint.
/// For a plain rectangle `Node::setClipsChildren` is cheaper.
class Mask : public Node {
public:
    /// The stencil is positioned in the mask's space, and nothing shows beyond its box. Where it is
    /// translucent so are the children; an alpha, from 0 to 1, up to the threshold counts as none.
    static Mask* create(Node* stencil, float alphaThreshold = 0);

protected:
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Node> _stencil;
    float _alphaThreshold = 0;
};

}  // namespace engine
