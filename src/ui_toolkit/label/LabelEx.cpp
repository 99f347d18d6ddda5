#include "ui_toolkit/label/LabelEx.h"

#include <filesystem>

#include "engine/core/PropertyList.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/SystemFonts.h"
#include "ui_toolkit/UiContext.h"

namespace {

LabelEx* withBitmapFont(std::shared_ptr<const engine::BitmapFont> font, engine::Align align) {
    if (!font) return nullptr;
    auto* label = engine::make<LabelEx>(align);
    label->setBitmapFont(std::move(font));
    return label;
}

}  // namespace

LabelEx::LabelEx(Align align, VerticalAlign verticalAlign)
    : Label({.language = UiContext::peek() ? UiContext::peek()->_strCurLang : "",
             .align = align,
             .verticalAlign = verticalAlign}) {}

LabelEx* LabelEx::create() {
    return engine::make<LabelEx>();
}

LabelEx* LabelEx::createCenterSystemFont(const std::string& font, float size, std::string_view text, bool) {
    return createWithSystemFont(text, font, size, {}, Align::Center, VerticalAlign::Center);
}

LabelEx* LabelEx::createWithSystemFont(std::string_view text, const std::string& font, float size,
                                       engine::Size dimensions, Align align, VerticalAlign verticalAlign) {
    auto* label = engine::make<LabelEx>(align, verticalAlign);
    engine::TextStyle style = label->style();
    style.font = font;
    style.fontSize = size;
    style.box = dimensions;
    label->setStyle(style);
    label->setText(text);
    return label;
}

LabelEx* LabelEx::createWithBMFont(const std::string& fontFile, std::string_view text, Align align,
                                   int maxLineWidth, engine::Point imageOffset) {
    LabelEx* label = withBitmapFont(engine::BitmapFont::load(fontFile, imageOffset), align);
    if (!label) return nullptr;
    label->setLineWidth(static_cast<float>(maxLineWidth));
    label->setText(text);
    return label;
}

LabelEx* LabelEx::createWithTTF(std::string_view text, const std::string& fontFile, float size,
                                engine::Size dimensions, Align align, VerticalAlign verticalAlign) {
    const std::optional<std::string> family = engine::loadFontFile(fontFile);
    return family ? createWithSystemFont(text, *family, size, dimensions, align, verticalAlign) : nullptr;
}

LabelEx* LabelEx::createWithTTF(const TTFConfig& config, std::string_view text, Align align,
                                int maxLineWidth) {
    return createWithTTF(text, config.fontFile, config.fontSize, {maxLineWidth, 0}, align);
}

LabelEx* LabelEx::createWithCharMap(engine::Texture* texture, int itemWidth, int itemHeight,
                                    int startCharacter) {
    const auto first = static_cast<char32_t>(startCharacter);
    return withBitmapFont(engine::BitmapFont::fromGrid(texture, {itemWidth, itemHeight}, first), Align::Left);
}

LabelEx* LabelEx::createWithCharMap(const std::string& imageFile, int itemWidth, int itemHeight,
                                    int startCharacter) {
    engine::Texture* texture = engine::director().pictures().tryTexture(imageFile);
    return createWithCharMap(texture, itemWidth, itemHeight, startCharacter);
}

LabelEx* LabelEx::createWithCharMap(const std::string& plistFile) {
    const engine::ValueMap map = engine::readPropertyList(plistFile);
    const std::string image =
        std::filesystem::path(plistFile).replace_filename(lookUp(map, "image").asString());
    return createWithCharMap(image, lookUp(map, "itemWidth").asInt(), lookUp(map, "itemHeight").asInt(),
                             lookUp(map, "startCharacter").asInt());
}
