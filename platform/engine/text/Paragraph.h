#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/text/TextStyle.h"

struct _PangoLayout;
struct _cairo;

namespace engine {

/// A text laid out in a system font. The layout does not depend on the resolution at which it is painted.
class Paragraph {
public:
    /// Pixels, and the rectangle of the label's space that they cover.
    struct Picture {
        Bitmap bitmap;
        Rect area;
    };

    /// The text must be valid UTF-8.
    Paragraph(const std::string& text, TextStyle style);

    Size size() const { return _size; }
    /// How many characters from the start of the first line end within that width.
    std::size_t charactersWithin(float width) const;
    /// What the glyphs cover, with their outline and shadow.
    const Rect& inkArea() const { return _inkArea; }

    /// Paints at that many pixels to the unit, or at as many as a bitmap can hold. A pixel's corner falls on
    /// the label's origin.
    Picture paint(Scale pixelsPerUnit, Color color) const;

    /// How many characters all paragraphs together have laid out.
    static long laidOutCharacters() { return _laidOutCharacters; }

private:
    struct LayoutRelease {
        void operator()(_PangoLayout* layout) const;
    };

    void arrangeLines();
    void paintGlyphs(_cairo* canvas, Point offset, Color fill, Color outline) const;

    static inline long _laidOutCharacters = 0;

    TextStyle _style;
    std::unique_ptr<_PangoLayout, LayoutRelease> _layout;
    /// Where the baseline of each line starts, in the label's space.
    std::vector<Point> _lineStarts;
    Size _size;
    Rect _inkArea;
};

}  // namespace engine
