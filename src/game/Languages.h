#pragma once

#include <array>
#include <string_view>

struct SLANGUAGE {
    std::string_view code;
    /// In the language itself; for the first entry, a text key.
    std::string_view name;
};

/// The code that stands for the device's language.
inline constexpr std::string_view AUTO_LANGUAGE = "auto";

/// What the player can choose from, in the order shown.
inline constexpr std::array<SLANGUAGE, 11> _g_LanguageList{{
    {AUTO_LANGUAGE, "Auto"},
    {"en", "English"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"es", "Español"},
    {"pt", "Português"},
    {"ru", "русский"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"it", "italiano"},
    {"zh", "中国"},
}};
