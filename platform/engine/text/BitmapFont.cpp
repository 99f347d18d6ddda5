/*
 * Builds fonts either from a text font file, which Reader parses line by line, or from a picture
 * of equal cells. Glyph boxes, advances and kernings are converted to design units, while the
 * picture rectangles stay in pixels. Finished fonts are handed out as shared and constant, and
 * load gives callers the same font while it is in use.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <filesystem>
#include <sstream>
#include <tuple>

#include "engine/core/Files.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// A line of a font file: a tag, then fields of the form name=value or name="value".
class FontLine {
public:
    explicit FontLine(std::string_view line) : _line(line) {}

    // A line without a space is all tag, since substr takes the rest when find fails.
    std::string_view tag() const { return _line.substr(0, _line.find(' ')); }

    std::string_view text(const std::string& name) const {
        // The leading space keeps a name from matching the end of a longer one, as "size" would in
        // "fontsize=".
        const std::string key = " " + name + "=";
        const std::size_t start = _line.find(key);
        if (start == std::string_view::npos) return {};
        std::string_view value = _line.substr(start + key.size());
        const bool quoted = value.starts_with('"');
        if (quoted) value.remove_prefix(1);
        return value.substr(0, value.find(quoted ? '"' : ' '));
    }

    // Gives 0 for a field that is missing, not a number or out of range; characters after the
    // digits are ignored.
    int number(const std::string& name) const {
        const std::string_view digits = text(name);
        int value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }

    char32_t character(const std::string& name) const { return static_cast<char32_t>(number(name)); }

private:
    std::string_view _line;
};

}  // namespace

// Fills a font from one file and is good for a single read, which moves the font out. The order of
// lines matters: "common" must precede the measures it scales, and a "page" the glyphs that name
// it.
class BitmapFont::Reader {
public:
    Reader(const std::string& file, Point imageOffset) : _file(file), _imageOffset(imageOffset) {}

    std::shared_ptr<const BitmapFont> read() {
        // An unreadable file counts as empty, so it ends with no glyphs and gives null below.
        std::istringstream lines(files::read(_file).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            if (!readLine(FontLine(line))) return nullptr;
        }
        if (_font._glyphs.empty() || _font._lineHeight <= 0) return nullptr;
        // Converted only now, because the scale may come on a line after the size. Without a
        // positive size the line height stands in.
        _font._size = _sizeInPixels > 0 ? units(_sizeInPixels) : _font._lineHeight;
        return std::make_shared<BitmapFont>(std::move(_font));
    }

private:
    bool readLine(const FontLine& line) {
        const std::string_view tag = line.tag();
        if (tag == "page") return readPage(line);
        if (tag == "char") return readGlyph(line);
        if (tag == "info") {
            _sizeInPixels = line.number("size");
        } else if (tag == "common") {
            // A missing scale reads as 0 and becomes 1. With a scale of 2, a line height of 48
            // pixels is 24 units.
            _pixelsPerUnit = std::max(line.number("scale"), 1);
            _font._lineHeight = units(line.number("lineHeight"));
        } else if (tag == "kerning") {
            _font._kernings[{line.character("first"), line.character("second")}] =
                units(line.number("amount"));
        }
        // Lines with other tags are skipped and do not fail the font.
        return true;
    }

    bool readPage(const FontLine& line) {
        const std::string picture = std::filesystem::path(_file).replace_filename(line.text("file"));
        Texture* texture = director().pictures().tryTexture(picture);
        _pages[line.number("id")] = texture;
        // A page without a texture ends the reading, and load then gives null.
        return texture != nullptr;
    }

    bool readGlyph(const FontLine& line) {
        const auto page = _pages.find(line.number("page"));
        if (page == _pages.end()) return false;
        // The offset is in page pixels, so it is added before any conversion, and it moves only
        // the picture, not the box.
        const Rect pixels(Point(line.number("x"), line.number("y")) + _imageOffset,
                          Size(line.number("width"), line.number("height")));
        _font._glyphs[line.character("id")] = {
            .picture = {page->second, pixels},
            .box = Rect(units(line.number("xoffset")), units(line.number("yoffset")), units(pixels.width),
                        units(pixels.height)),
            .advance = units(line.number("xadvance"))};
        return true;
    }

    float units(Number auto pixels) const {
        return static_cast<float>(pixels) / static_cast<float>(_pixelsPerUnit);
    }

    std::string _file;
    Point _imageOffset;
    int _pixelsPerUnit = 1;
    int _sizeInPixels = 0;
    std::map<int, Texture*> _pages;
    BitmapFont _font;
};

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file, Point imageOffset) {
    // Weak, so that a font and its textures go with the last label that uses them.
    static std::map<std::tuple<std::string, float, float>, std::weak_ptr<const BitmapFont>> fontsInUse;

    // The offset is part of the key because it changes where the glyphs are cut. This is a
    // reference, so the assignment below updates the map.
    std::weak_ptr<const BitmapFont>& entry = fontsInUse[{file, imageOffset.x, imageOffset.y}];
    std::shared_ptr<const BitmapFont> font = entry.lock();
    // A failed read leaves the entry empty, so the next call tries again.
    if (!font) entry = font = Reader(file, imageOffset).read();
    return font;
}

std::shared_ptr<const BitmapFont> BitmapFont::fromGrid(Texture* texture, Size cell, char32_t first) {
    if (!texture || cell.isEmpty()) return nullptr;
    auto font = std::make_shared<BitmapFont>();
    font->_size = font->_lineHeight = cell.height;

    const Size step = cell * texture->pixelsPerUnit();
    // Cut to whole cells, so a partial one at the right or bottom is ignored. A 128 by 64 pixel
    // texture at 2 pixels per unit, with cells of 8 by 16 units, has 8 columns and 2 rows; i = 9
    // is the second cell of the second row.
    const int columns = static_cast<int>(texture->pixelSize().width / step.width);
    const int rows = static_cast<int>(texture->pixelSize().height / step.height);
    for (int i = 0; i < columns * rows; ++i) {
        const Rect pixels(step.at({i % columns, i / columns}), step);
        font->_glyphs[first + static_cast<char32_t>(i)] = {{texture, pixels}, Rect({}, cell), cell.width};
    }
    return font;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    auto found = _glyphs.find(character);
    if (found == _glyphs.end()) found = _glyphs.find(U'?');
    return found == _glyphs.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second;
}

}  // namespace engine
