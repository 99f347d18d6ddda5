#pragma once

#include "engine/text/Paragraph.h"
#include "engine/text/TextBlock.h"

namespace engine {

/// A text in a system font, painted into a texture at the resolution at which it is seen. It is painted
/// again only when its colour changes or it comes to rest at another magnification.
class SystemTextBlock : public TextBlock {
public:
    SystemTextBlock(const std::string& text, const TextStyle& style) : _paragraph(text, style) {}

    Size size() const override { return _paragraph.size(); }
    std::size_t charactersWithin(float width) const override { return _paragraph.charactersWithin(width); }
    void draw(Renderer& renderer, const DrawState& state) override;

    /// How often any text has been painted.
    static long paintCount() { return _paintCount; }

private:
    Scale resolutionFor(Scale seen, float pixelsPerUnit) const;
    void paint(Scale resolution, Color color);

    static inline long _paintCount = 0;

    Paragraph _paragraph;
    Ref<Texture> _texture;
    Rect _area;
    Scale _resolution;
    Color _color;
    /// The pixels to the unit in the frame before.
    Scale _lastSeen;
};

}  // namespace engine
