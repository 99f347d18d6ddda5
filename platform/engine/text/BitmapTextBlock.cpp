/*
 * Turns a text into textured quads once, at construction, so that drawing only replays them. A
 * ruler scales the font's measures to the style, wraps the text and yields the pen's steps. The
 * constructor sizes the lines, places the glyphs and records the ends of the first line's
 * characters from those same steps.
 */
#include "engine/text/BitmapTextBlock.h"

#include <algorithm>

#include "engine/core/Utf.h"
#include "engine/text/BitmapFont.h"

namespace engine {
namespace {

/// How far an italic glyph leans to the right for each unit of its height.
constexpr float kItalicSlope = 0.2f;

/// Measures and wraps lines in one font and style.
class Ruler {
public:
    Ruler(const BitmapFont& font, const TextStyle& style)
        : _font(font), _style(style), _scale(style.fontSize / font.size()) {}

    float scale() const { return _scale; }

    /// How far the pen moves from that character of the line to the next.
    float advance(std::u32string_view line, std::size_t index) const {
        const BitmapFont::Glyph* glyph = _font.glyph(line[index]);
        if (!glyph) return 0;
        // Nothing follows the last character, so it takes neither kerning nor letter spacing: at
        // scale 1, three glyphs of 10 with a spacing of 2 measure 34, not 36.
        if (index + 1 == line.size()) return glyph->advance * _scale;
        return (glyph->advance + _font.kerning(line[index], line[index + 1])) * _scale + _style.letterSpacing;
    }

    float width(std::u32string_view line) const {
        float sum = 0;
        for (std::size_t i = 0; i < line.size(); ++i) sum += advance(line, i);
        return sum;
    }

    std::vector<std::u32string_view> lines(std::u32string_view text) const {
        std::vector<std::u32string_view> result;
        while (!text.empty()) {
            const std::size_t length = fittingLength(text.substr(0, text.find(U'\n')));
            result.push_back(text.substr(0, length));
            text.remove_prefix(length);
            // Drops the one newline or space at which the line ended. The loop moves on even after
            // an empty line, because fittingLength answers 0 only where such a character comes
            // first.
            if (text.starts_with(U'\n') || text.starts_with(U' ')) text.remove_prefix(1);
        }
        return result;
    }

private:
    /// The characters of a paragraph that go on its first line: whole words, unless one alone is too wide.
    std::size_t fittingLength(std::u32string_view paragraph) const {
        if (_style.box.width <= 0) return paragraph.size();
        float used = 0;
        for (std::size_t i = 0; i < paragraph.size(); ++i) {
            used += advance(paragraph, i);
            if (used <= _style.box.width || i == 0) continue;
            // Looks back from the character that overflows, which may itself be the space. With
            // steps of 10 and a box of 50, "ab cdef" overflows at index 5 and breaks at 2.
            const std::size_t space = paragraph.rfind(U' ', i);
            return space == std::u32string_view::npos ? i : space;
        }
        return paragraph.size();
    }

    const BitmapFont& _font;
    const TextStyle& _style;
    float _scale;
};

}  // namespace

BitmapTextBlock::BitmapTextBlock(const std::string& text, const TextStyle& style, const BitmapFont& font)
    : _shadow(style.shadow) {
    // The lines are views into this string, so it must outlive them.
    const std::u32string characters = toUtf32(text);
    const Ruler ruler(font, style);
    const std::vector<std::u32string_view> lines = ruler.lines(characters);
    const float lineHeight = font.lineHeight() * ruler.scale();

    Size extent(0, lineHeight * static_cast<float>(lines.size()));
    for (const std::u32string_view line : lines) extent.width = std::max(extent.width, ruler.width(line));
    _size = style.sizeAround(extent);

    Point pen(0, _size.height - style.dropOf(extent.height, _size));
    for (const std::u32string_view line : lines) {
        pen.x = style.indentOf(ruler.width(line), _size);
        for (std::size_t i = 0; i < line.size(); pen.x += ruler.advance(line, i++)) {
            const BitmapFont::Glyph* glyph = font.glyph(line[i]);
            if (!glyph || glyph->box.isEmpty()) continue;
            // Glyph boxes measure downwards from the top of the line, but the pen's y points up:
            // at scale 1, a box from 2 to 12 below a pen at 40 has its bottom at 28.
            const Point corner = pen + Point(glyph->box.x, -glyph->box.top()) * ruler.scale();
            _quads.push_back({glyph->picture.texture, Rect(corner, glyph->box.size() * ruler.scale()),
                              glyph->picture.uv()});
        }
        pen.y -= lineHeight;
    }
    if (!lines.empty()) {
        float end = 0;
        for (std::size_t i = 0; i < lines.front().size(); ++i) {
            _firstLineEnds.push_back(end += ruler.advance(lines.front(), i));
        }
    }
    // Shifts back by half the lean, so that the text slants about its middle: at a height of 20
    // the top moves 2 right and the bottom 2 left.
    if (style.italic) _slant = {.yAxis = {kItalicSlope, 1}, .origin = {-kItalicSlope * _size.height / 2, 0}};
}

std::size_t BitmapTextBlock::charactersWithin(float width) const {
    // The search needs the ends in rising order. An end equal to the width counts: of 10, 20 and
    // 30, two lie within 20.
    return static_cast<std::size_t>(std::ranges::upper_bound(_firstLineEnds, width) - _firstLineEnds.begin());
}

void BitmapTextBlock::draw(Renderer& renderer, const DrawState& state) {
    if (_shadow.offset != Point()) {
        const Transform displaced = state.transform * Transform{.origin = _shadow.offset};
        // The shadow keeps its own colour and takes only the tint's alpha, so that it fades with
        // the text.
        drawQuads(renderer, {displaced * _slant, _shadow.color * kWhite.withAlpha(state.tint.a)});
    }
    drawQuads(renderer, {state.transform * _slant, state.tint});
}

void BitmapTextBlock::drawQuads(Renderer& renderer, const DrawState& state) const {
    for (const Quad& quad : _quads) renderer.drawQuad({quad.texture}, state, quad.rect, quad.uv);
}

}  // namespace engine
