#pragma once

#include <string>
#include <string_view>

#include "engine/text/Label.h"

namespace engine {
class Texture;
}

/// The label that all of the game's texts are made of. A factory that loads a font answers null when it
/// cannot. See Labels.h for the short forms.
class LabelEx : public engine::Label {
public:
    using Align = engine::Align;
    using VerticalAlign = engine::VerticalAlign;

    struct TTFConfig {
        std::string fontFile;
        float fontSize = engine::TextStyle::kDefaultFontSize;
    };

    explicit LabelEx(Align align = Align::Left, VerticalAlign verticalAlign = VerticalAlign::Top);

    static LabelEx* create();

    static LabelEx* createCenterSystemFont(const std::string& font, float size, std::string_view text,
                                           bool unused = true);
    /// A side of `dimensions` that is 0 follows the text.
    static LabelEx* createWithSystemFont(std::string_view text, const std::string& font, float size,
                                         engine::Size dimensions = {}, Align align = Align::Left,
                                         VerticalAlign verticalAlign = VerticalAlign::Top);

    /// `imageOffset` is where the font's picture starts in its page, in pixels.
    static LabelEx* createWithBMFont(const std::string& fontFile, std::string_view text,
                                     Align align = Align::Left, int maxLineWidth = 0,
                                     engine::Point imageOffset = {});

    static LabelEx* createWithTTF(std::string_view text, const std::string& fontFile, float size,
                                  engine::Size dimensions = {}, Align align = Align::Left,
                                  VerticalAlign verticalAlign = VerticalAlign::Top);
    static LabelEx* createWithTTF(const TTFConfig& config, std::string_view text, Align align = Align::Left,
                                  int maxLineWidth = 0);

    /// A character map is a grid of equal cells that holds consecutive characters, row by row.
    static LabelEx* createWithCharMap(engine::Texture* texture, int itemWidth, int itemHeight,
                                      int startCharacter);
    static LabelEx* createWithCharMap(const std::string& imageFile, int itemWidth, int itemHeight,
                                      int startCharacter);
    /// The property list has the keys "image" (a file beside it), "itemWidth", "itemHeight" and
    /// "startCharacter".
    static LabelEx* createWithCharMap(const std::string& plistFile);
};
