#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A rectangle filled with the node's colour at the node's opacity, anchored at its bottom left.
class ColorBox : public Node {
public:
    /// The alpha of `color` becomes the opacity.
    static ColorBox* create(Size size, Color color);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
