#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Makes a font file usable and answers the family to put into a TextStyle; nothing when it is no font.
std::optional<std::string> loadFontFile(const std::string& file);

/// The families, separated by commas, in which the glyphs of a text are looked for: that asked for, then the
/// Chinese, Japanese or Korean face that suits the language. Kana in the text make it Japanese.
std::string fontFamiliesFor(const std::string& family, std::string_view language, std::u32string_view text);

}  // namespace engine
