#pragma once

#include <string>
#include <vector>

#include "engine/text/TextBlock.h"
#include "engine/text/TextStyle.h"

namespace engine {

class BitmapFont;

/// A text in a bitmap font: one quad for each glyph, so that labels of one font share a draw call.
class BitmapTextBlock : public TextBlock {
public:
    /// The font must outlive the block.
    BitmapTextBlock(const std::string& text, const TextStyle& style, const BitmapFont& font);

    Size size() const override { return _size; }
    std::size_t charactersWithin(float width) const override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Quad {
        Texture* texture;
        Rect rect;
        Rect uv;
    };

    void drawQuads(Renderer& renderer, const DrawState& state) const;

    std::vector<Quad> _quads;
    Size _size;
    /// Where the pen stands after each character of the first line, from the line's start.
    std::vector<float> _firstLineEnds;
    Shadow _shadow;
    /// Slants the glyphs of an italic text.
    Transform _slant;
};

}  // namespace engine
