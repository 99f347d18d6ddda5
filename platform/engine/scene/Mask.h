#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where a stencil node, itself unseen, would paint.
/// For a plain rectangle `Node::setClipsChildren` is cheaper.
class Mask : public Node {
public:
    /// The stencil is positioned in the mask's space; its pixels count where their alpha, from 0 to 1, is
    /// above the threshold.
    static Mask* create(Node* stencil, float alphaThreshold = 0);

    Node* stencil() const { return _stencil.get(); }

protected:
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Node> _stencil;
    float _alphaThreshold = 0;
};

}  // namespace engine
