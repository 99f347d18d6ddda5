#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

/// Glyphs cut from pictures. All measures are in design units.
class BitmapFont {
public:
    struct Glyph {
        Frame picture = {};
        /// Where the picture goes, from the pen at the top of the line; y counts downwards.
        Rect box = {};
        float advance = 0;
    };

    /// Reads a text ".fnt" file, whose "common" line may give the pixels to a design unit as "scale".
    /// `imageOffset` is added to each glyph's place in its page. Null when the file or a page is unusable.
    static std::shared_ptr<const BitmapFont> load(const std::string& file, Point imageOffset = {});
    /// A font of equal cells, given in design units, that hold consecutive characters row by row.
    /// Null without a texture or a cell size.
    static std::shared_ptr<const BitmapFont> fromGrid(Texture* texture, Size cell, char32_t first);

    float size() const { return _size; }
    float lineHeight() const { return _lineHeight; }
    /// The glyph of a character, or else that of "?"; null when the font has neither.
    const Glyph* glyph(char32_t character) const;
    /// What is added to the advance between two characters.
    float kerning(char32_t first, char32_t second) const;

private:
    class Reader;

    float _size = 0;
    float _lineHeight = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
};

}  // namespace engine
