#pragma once

#include <string_view>

#include "ui_toolkit/Palette.h"
#include "ui_toolkit/Texts.h"
#include "ui_toolkit/label/LabelEx.h"

inline constexpr const char* kSystemFont = "Helvetica";
/// The bitmap fonts: large figures with a dark rim, and plain ones.
inline constexpr const char* kRimmedDigits = "fonts/font1.fnt";
inline constexpr const char* kPlainDigits = "fonts/font_helvetica.fnt";

inline constexpr engine::Point kShadow{2, -2};
inline constexpr engine::Point kDeepShadow{4, -4};

struct LabelLook {
    /// The nominal size, which is passed through `getFontSize`.
    float size = 0;
    engine::Color color = engine::kWhite;
    /// The width of an outline in the text's own colour.
    float outline = 0;
    /// The offset of a black shadow.
    engine::Point shadow = {};
    /// The width at which lines wrap.
    float width = 0;
    engine::Align align = engine::Align::Center;
    bool italic = false;
};

/// A centred text in the game's font:
///
///     place(makeLabel(localized("Rank"), {.size = 36, .color = palette::kBrown, .outline = 1}),
///           {.at = {40, 60}, .z = zorder::kContent, .anchor = engine::anchor::kLeft});
LabelEx* makeLabel(std::string_view text, const LabelLook& look);

/// A text in a bitmap font. Never null: a missing font is reported and the system font stands in.
LabelEx* makeDigits(const char* fontFile, std::string_view text = {}, engine::Point shadow = {});

/// Gives a node `scale`, or as much less as keeps it within `maxWidth`.
void shrinkToWidth(engine::Node* node, float maxWidth, float scale = 1);
/// Lowers the font size of a wrapping label by `step` at a time until it is less high than `limit`.
void shrinkFontBelowHeight(engine::Label* label, float limit, float step);
