/*
 * Registers font files with Fontconfig for Pango to find, and builds the family lists that layouts
 * ask for. The file's answer is remembered by resolved path, so that each path is registered at
 * most once.
 */
#include "engine/text/SystemFonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Files.h"
#include "engine/core/Handle.h"

namespace engine {
namespace {

bool isKana(char32_t character) {
    return character >= U'ぁ' && character <= U'ヿ';
}

const char* cjkFamily(std::string_view language, std::u32string_view text) {
    // Kana outweigh the language: a text with kana gets the Japanese face even under "ko". Any
    // other language, or none, gets the SC face.
    if (language == "ja" || std::ranges::any_of(text, isKana)) return "Noto Sans CJK JP";
    return language == "ko" ? "Noto Sans CJK KR" : "Noto Sans CJK SC";
}

std::optional<std::string> registerFont(const std::string& path) {
    const auto* name = reinterpret_cast<const FcChar8*>(path.c_str());
    const Handle<FcFontSet, FcFontSetDestroy> faces(FcFontSetCreate());
    FcChar8* family = nullptr;
    // The order matters: a file without faces has no first pattern to read, and only a file with a
    // family name is registered.
    if (FcFreeTypeQueryAll(name, 0, nullptr, nullptr, faces.get()) == 0 ||
        FcPatternGetString(faces->fonts[0], FC_FAMILY, 0, &family) != FcResultMatch ||
        !FcConfigAppFontAddFile(nullptr, name)) {
        return std::nullopt;
    }
    // Pango has to be told that the configuration changed, or it may go on using what it looked up
    // before.
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(pango_cairo_font_map_get_default()));
    return reinterpret_cast<const char*>(family);
}

}  // namespace

std::optional<std::string> loadFontFile(const std::string& file) {
    // A font stays registered for the life of the process.
    static std::map<std::string, std::optional<std::string>> families;

    const std::string path = files::resolve(file);
    if (path.empty()) return std::nullopt;
    // Failures are remembered too, but a file that does not resolve is looked for again on the
    // next call.
    if (!families.contains(path)) families[path] = registerFont(path);
    return families[path];
}

std::string fontFamiliesFor(const std::string& family, std::string_view language, std::u32string_view text) {
    // Named outright, so that the game looks the same whichever other stand-ins a machine has.
    const std::string first = family == "Helvetica" ? "Liberation Sans" : family;
    return first + "," + cjkFamily(language, text);
}

}  // namespace engine
