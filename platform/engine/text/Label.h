#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace engine {

class BitmapFont;
class TextBlock;

/// A text in the node's colour, anchored at its centre; the node's size follows the text. It is set in a
/// system font until it is given a bitmap font. Malformed UTF-8 shows as replacement characters.
class Label : public Node {
public:
    static Label* create(std::string_view text = {}, TextStyle style = {});
    explicit Label(TextStyle style = {});
    ~Label() override;

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    std::string visibleText() const override { return _text; }

    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);
    float fontSize() const { return _style.fontSize; }
    void setFontSize(float size) { change(&TextStyle::fontSize, size); }
    /// Wraps the lines at this width, which becomes the label's; 0 ends that.
    void setLineWidth(float width) { change(&TextStyle::box, {width, _style.box.height}); }
    void setAlign(Align align) { change(&TextStyle::align, align); }
    void setLetterSpacing(float units) { change(&TextStyle::letterSpacing, units); }
    void setItalic(bool on) { change(&TextStyle::italic, on); }
    void setOutline(Color color, float width) { change(&TextStyle::outline, {color, width}); }
    void setShadow(Point offset, Color color = kBlack) { change(&TextStyle::shadow, {offset, color}); }

    /// Also sets the font size to the font's own. Null returns to the system font.
    void setBitmapFont(std::shared_ptr<const BitmapFont> font);

    /// The width that another text would have in this label's font, unwrapped.
    float widthOf(std::string_view text) const;
    /// How many characters from the start of another text, unwrapped in this label's font, end within that
    /// width. It costs one layout of the text.
    std::size_t charactersWithin(std::string_view text, float width) const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    template <class Field>
    void change(Field TextStyle::*field, Field value) {
        TextStyle changed = _style;
        changed.*field = value;
        setStyle(changed);
    }
    std::unique_ptr<TextBlock> typeset(const std::string& text, const TextStyle& style) const;
    std::unique_ptr<TextBlock> typesetUnwrapped(std::string_view text) const;
    void refresh();

    std::string _text;
    TextStyle _style;
    std::shared_ptr<const BitmapFont> _bitmapFont;
    std::unique_ptr<TextBlock> _block;
};

}  // namespace engine
