#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// A pen that traces the edges of the glyphs. In the colour of the text it makes the text bolder.
struct Outline {
    Color color = kBlack;
    float width = 0;

    bool operator==(const Outline&) const = default;
};

/// A copy of the text that lies behind it; there is none while the offset is zero.
struct Shadow {
    Point offset = {};
    Color color = kBlack;

    bool operator==(const Shadow&) const = default;
};

/// How a text is set. Measures are in design units.
struct TextStyle {
    static constexpr float kDefaultFontSize = 20;

    /// The family of a system font; see also `loadFontFile`.
    std::string font = "Helvetica";
    float fontSize = kDefaultFontSize;
    /// A code such as "ja", which picks the forms of the characters that Chinese, Japanese and Korean share.
    std::string language = {};
    /// Lines wrap at the width. A side of 0 follows the text.
    Size box = {};
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float letterSpacing = 0;
    bool italic = false;
    /// System fonts only.
    Outline outline = {};
    Shadow shadow = {};

    bool operator==(const TextStyle&) const = default;

    /// The size of a label whose lines take up `text`.
    Size sizeAround(Size text) const;
    /// How far a line of that width starts from the left of a label of that size.
    float indentOf(float lineWidth, Size label) const;
    /// How far lines of that height start below the top of a label of that size.
    float dropOf(float textHeight, Size label) const;
};

}  // namespace engine
