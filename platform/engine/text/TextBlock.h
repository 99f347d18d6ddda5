#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// One text, set once in one style. A label makes a new block whenever either changes.
class TextBlock {
public:
    virtual ~TextBlock() = default;

    virtual Size size() const = 0;
    /// How many characters from the start of the first line end within that width.
    virtual std::size_t charactersWithin(float width) const = 0;
    /// Draws the text in the state's tint, with the bottom left of its size at the origin.
    virtual void draw(Renderer& renderer, const DrawState& state) = 0;
};

}  // namespace engine
