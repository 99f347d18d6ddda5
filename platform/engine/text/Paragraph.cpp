/*
 * Lays a text out with Pango once and paints it with Cairo at whatever resolution is asked for.
 * The constructor prepares the text, font and attributes, then arrangeLines stores the size, the
 * baselines and the inked area in the label's units. Painting derives the bitmap from that area
 * and traces the glyphs from the stored baselines. Pango and Cairo count y downwards and the label
 * upwards, so the sign changes wherever the two meet.
 */
#include "engine/text/Paragraph.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Utf.h"
#include "engine/text/SystemFonts.h"

namespace engine {
namespace {

// In font sizes. Every script gets the same line, so that a screen's layout holds in every language; the
// CJK faces would ask for a quarter more.
constexpr float kLineHeight = 1.18f;
// From the top of a line down to its baseline: at size 20 that is 18.8 of the line's 23.6 units,
// which leaves 4.8 below.
constexpr float kAscent = 0.94f;

float fromPango(int length) {
    return static_cast<float>(pango_units_to_double(length));
}

/// A context that lays text out without regard to any pixel grid.
PangoContext* unhintedContext() {
    // Made on first use and shared by all layouts. Hinting or rounding would tie the widths to a
    // pixel size, and a text could then wrap differently at another magnification.
    static const auto context = [] {
        Handle<PangoContext, g_object_unref> made(
            pango_font_map_create_context(pango_cairo_font_map_get_default()));
        const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(made.get(), options.get());
        pango_context_set_round_glyph_positions(made.get(), false);
        return made;
    }();
    return context.get();
}

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool isHangul(char32_t character) {
    return character >= U'가' && character <= U'힣';
}

/// Korean wraps between words, but Unicode's rules would let a line end after any syllable.
std::u32string withKoreanWordsJoined(std::u32string_view text) {
    constexpr char32_t kWordJoiner = 0x2060;
    std::u32string joined;
    for (const char32_t character : text) {
        // A joiner forbids a break where it stands. None goes after a space or a control
        // character, so lines still end between words, and a syllable after a Latin letter or a
        // digit is joined too.
        if (isHangul(character) && !joined.empty() && joined.back() > U' ') joined += kWordJoiner;
        joined += character;
    }
    return joined;
}

void setFont(PangoLayout* layout, const TextStyle& style, std::u32string_view text) {
    const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), fontFamiliesFor(style.font, style.language, text).c_str());
    // An absolute size is in units, not points, so no screen resolution enters into it. Pango
    // counts in 1024ths: size 20 becomes 20480. Sizes below 1 are set as 1.
    pango_font_description_set_absolute_size(font.get(), std::max(style.fontSize, 1.0f) * PANGO_SCALE);
    pango_font_description_set_style(font.get(), style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, font.get());
}

void setAttributes(PangoLayout* layout, const TextStyle& style) {
    const Handle<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
    // Pango would otherwise add a hyphen where it breaks inside a word. The list takes over each
    // attribute, so only the list is released here.
    pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(false));
    pango_attr_list_insert(list.get(),
                           pango_attr_letter_spacing_new(pango_units_from_double(style.letterSpacing)));
    pango_layout_set_attributes(layout, list.get());
}

Rect enclosing(const Rect& one, const Rect& other) {
    // An empty rectangle adds nothing; otherwise a blank line, or the still empty area before the
    // first line, would stretch the result to its own origin.
    if (one.isEmpty() || other.isEmpty()) return one.isEmpty() ? other : one;
    const Point low(std::min(one.x, other.x), std::min(one.y, other.y));
    return {low,
            Size(std::max(one.right(), other.right()) - low.x, std::max(one.top(), other.top()) - low.y)};
}

Rect grown(const Rect& rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

void setColor(cairo_t* canvas, Color color) {
    constexpr double kFull = 255;
    cairo_set_source_rgba(canvas, color.r / kFull, color.g / kFull, color.b / kFull, color.a / kFull);
}

/// Cairo keeps a pixel as one word, 0xAARRGGBB.
void reorderToRgba(Bitmap& bitmap) {
    for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end();) {
        std::uint32_t word = 0;
        std::memcpy(&word, &*pixel, sizeof word);
        // Shifting the whole word gives the same result in either byte order: 0x80402010 becomes
        // 40, 20, 10, 80. The word is a copy, so its four bytes can be overwritten in place.
        for (const int shift : {16, 8, 0, 24}) *pixel++ = static_cast<std::uint8_t>(word >> shift);
    }
}

}  // namespace

void Paragraph::LayoutRelease::operator()(PangoLayout* layout) const {
    g_object_unref(layout);
}

Paragraph::Paragraph(const std::string& text, TextStyle style)
    : _style(std::move(style)), _layout(pango_layout_new(unhintedContext())) {
    std::u32string characters = toUtf32(text);
    _laidOutCharacters += static_cast<long>(characters.size());
    // Joiners matter only for wrapping, so an unwrapped layout keeps exactly the characters it was
    // given, and charactersWithin counts those.
    if (_style.box.width > 0) {
        characters = withKoreanWordsJoined(characters);
        pango_layout_set_width(_layout.get(), pango_units_from_double(_style.box.width));
        pango_layout_set_wrap(_layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    setFont(_layout.get(), _style, characters);
    setAttributes(_layout.get(), _style);
    // Pango reads up to the terminating zero. The lines can be arranged only after this, since
    // they are measured from the finished layout.
    pango_layout_set_text(_layout.get(), toUtf8(characters).c_str(), -1);
    arrangeLines();
}

void Paragraph::arrangeLines() {
    struct Extents {
        PangoRectangle ink;
        PangoRectangle logical;
    };
    // All lines are measured before any is placed, because the indent and the drop depend on the
    // widest line and the total height.
    std::vector<Extents> lines;
    Size extent;
    for (GSList* line = pango_layout_get_lines_readonly(_layout.get()); line; line = line->next) {
        Extents& measured = lines.emplace_back();
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), &measured.ink,
                                      &measured.logical);
        extent.width = std::max(extent.width, fromPango(measured.logical.width));
        extent.height += kLineHeight * _style.fontSize;
    }
    _size = _style.sizeAround(extent);

    float baseline = _size.height - _style.dropOf(extent.height, _size) - kAscent * _style.fontSize;
    for (const auto& [ink, logical] : lines) {
        const Point start(_style.indentOf(fromPango(logical.width), _size), baseline);
        _lineStarts.push_back(start);
        // Ink is measured from the baseline, downwards: a y of -10 with a height of 12 reaches 2
        // below it, so the rectangle's bottom is at the baseline less 2.
        _inkArea = enclosing(_inkArea, Rect(start + Point(fromPango(ink.x), -fromPango(ink.y + ink.height)),
                                            Size(fromPango(ink.width), fromPango(ink.height))));
        baseline -= kLineHeight * _style.fontSize;
    }
    // A face without italics is slanted by the rasteriser, which the extents do not allow for.
    const float lean = _style.italic ? _style.fontSize / 4 : 0;
    // The pen runs along the middle of the edge, so half its width lies outside. The extra unit on
    // each side also keeps the area from being empty for a text without ink, as paint divides by
    // its sides.
    _inkArea = grown(_inkArea, _style.outline.width / 2 + lean + 1);
    _inkArea = enclosing(_inkArea, Rect(_inkArea.origin() + _style.shadow.offset, _inkArea.size()));
}

std::size_t Paragraph::charactersWithin(float width) const {
    const PangoLayoutLine* line = pango_layout_get_line_readonly(_layout.get(), 0);
    if (!line) return 0;
    const std::string_view text(pango_layout_get_text(_layout.get()) + line->start_index,
                                static_cast<std::size_t>(line->length));

    // The advance of each cluster, at the byte where it begins. Clusters come in the order in which they are
    // seen, which is not that of the text where it runs from right to left.
    std::vector<float> advances(text.size());
    const Handle<PangoLayoutIter, pango_layout_iter_free> cluster(pango_layout_get_iter(_layout.get()));
    do {
        const auto start =
            static_cast<std::size_t>(pango_layout_iter_get_index(cluster.get()) - line->start_index);
        if (start >= text.size()) break;
        PangoRectangle logical;
        pango_layout_iter_get_cluster_extents(cluster.get(), nullptr, &logical);
        // A cluster's whole advance goes to its first byte and the rest stay 0. An "e" with a
        // combining accent, 10 wide, thus counts as two characters within 10 and as none within 9.
        advances[start] += fromPango(logical.width);
    } while (pango_layout_iter_next_cluster(cluster.get()));

    std::size_t count = 0;
    float end = 0;
    for (std::size_t byte = 0; byte < text.size(); ++count) {
        end += advances[byte];
        if (end > width) break;
        // Steps over the remaining bytes of the character, so that the count is of characters and
        // not of bytes.
        do ++byte;
        while (byte < text.size() && isContinuation(text[byte]));
    }
    return count;
}

Paragraph::Picture Paragraph::paint(Scale pixelsPerUnit, Color color) const {
    // Rounding outwards adds up to a pixel at each end.
    constexpr float kMostPixels = Bitmap::kMaxSide - 2;
    const Scale scale(std::min(pixelsPerUnit.x, kMostPixels / _inkArea.width),
                      std::min(pixelsPerUnit.y, kMostPixels / _inkArea.height));
    // Whole pixels counted from the label's origin. At scale 2 an area from -1.3 to 8.2 becomes
    // pixels -3 to 17: 20 pixels that cover -1.5 to 8.5.
    const Point low(std::floor(_inkArea.x * scale.x), std::floor(_inkArea.y * scale.y));
    const Point high(std::ceil(_inkArea.right() * scale.x), std::ceil(_inkArea.top() * scale.y));
    const Point span = high - low;

    Bitmap bitmap = Bitmap::filled(static_cast<int>(span.x), static_cast<int>(span.y), kTransparent);
    // The surface draws straight into the bitmap's pixels, so these must stay in place until it is
    // finished.
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.width,
                                            bitmap.height, bitmap.width * Bitmap::kBytesPerPixel));
    const Handle<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    // Puts the label's origin at its pixel, counted from the top left. This precedes the scaling
    // because low and high are already in pixels.
    cairo_translate(canvas.get(), -low.x, high.y);
    cairo_scale(canvas.get(), scale.x, scale.y);

    const Shadow& shadow = _style.shadow;
    if (shadow.offset != Point()) paintGlyphs(canvas.get(), shadow.offset, shadow.color, shadow.color);
    paintGlyphs(canvas.get(), {}, color, _style.outline.color);
    // Completes any pending drawing; the bytes may be reordered only after that.
    cairo_surface_finish(surface.get());

    reorderToRgba(bitmap);
    return {std::move(bitmap), Rect(low.x / scale.x, low.y / scale.y, span.x / scale.x, span.y / scale.y)};
}

void Paragraph::paintGlyphs(cairo_t* canvas, Point offset, Color fill, Color outline) const {
    GSList* line = pango_layout_get_lines_readonly(_layout.get());
    // The stored starts match the layout's lines one for one. All lines join a single path, so the
    // outline of one cannot cover the fill of its neighbour.
    for (const Point start : _lineStarts) {
        cairo_move_to(canvas, start.x + offset.x, -(start.y + offset.y));
        pango_cairo_layout_line_path(canvas, static_cast<PangoLayoutLine*>(line->data));
        line = line->next;
    }
    if (_style.outline.width > 0) {
        setColor(canvas, outline);
        cairo_set_line_width(canvas, _style.outline.width);
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        // Keeps the path for the fill, which then covers the inner half of the stroke: with an
        // opaque fill, a width of 4 shows 2 outside the glyph.
        cairo_stroke_preserve(canvas);
    }
    setColor(canvas, fill);
    cairo_fill(canvas);
}

}  // namespace engine
