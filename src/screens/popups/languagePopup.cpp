/*
 * Offers the languages as a grid of buttons over a dimmed page. Every button carries its index in
 * `_g_LanguageList`, so the order of that list fixes both the layout and what a tap selects. A tap
 * ends in `onClickLang`, which saves the choice and shows the main menu, or merely closes the
 * popup.
 */
#include "screens/popups/languagePopup.h"

#include "game/GameManager.h"
#include "game/Navigation.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/Plates.h"

using engine::Point;

namespace {

constexpr int kLanguageDimOpacity = 230;
constexpr engine::Size kButtonSize{300, 100};
constexpr float kColumnOffset = 154;
constexpr float kRowPitch = 110;
constexpr float kTopRowLift = 275;
constexpr engine::Color kIdleRim{100, 100, 100};

}  // namespace

languagePopup* languagePopup::create() {
    return openPopup<languagePopup>();
}

std::string languagePopup::getDisplayName(const SLANGUAGE& language) {
    // The automatic entry holds a text key, which is translated; the others are shown just as the
    // list spells them.
    return language.code == AUTO_LANGUAGE ? localized(language.name) : std::string(language.name);
}

bool languagePopup::init() {
    addBackdrop(kLanguageDimOpacity);
    const Point top =
        gameManager()._sVisibleSize.center() + Point(0, gameManager().getBannerHeight() + kTopRowLift);

    // The first entry has a row to itself, and the others follow in pairs.
    for (int index = 0; index < std::ssize(_g_LanguageList); ++index) {
        const bool wide = index == 0;
        // Index 0 gives row 0, 1 and 2 give row 1, 3 and 4 give row 2. Within a pair the odd index
        // stands on the left.
        const int row = (index + 1) / 2;
        const float x = wide ? 0 : index % 2 == 1 ? -kColumnOffset : kColumnOffset;
        add(makeBtn(index, getDisplayName(_g_LanguageList[index]), wide), top + Point(x, -kRowPitch * row),
            zorder::kFace);
    }
    return true;
}

spriteButton* languagePopup::makeBtn(int index, const std::string& text, bool wide) {
    // The wide button is 300 + 2 * 154 = 608 across, which lines up with the outer edges of a pair
    // below it, at -304 and 304.
    const engine::Size size = kButtonSize + engine::Size(wide ? 2 * kColumnOffset : 0, 0);
    const bool selected = _g_LanguageList[index].code == gameManager()._strLang;
    engine::NineSlice* const rim = makeRoundEdge(size, selected ? palette::kLightText : kIdleRim);
    // The rim's own face is see-through, and the captions of the page under the dim would show in it.
    rim->add(makeRoundBox(size, engine::kBlack), rim->center(), -zorder::kFace);
    spriteButton* const button = spriteButton::create(rim);
    button->add(makeLabel(text, {.size = 46}), button->center(), zorder::kContent);
    button->onTap([this, index] { onClickLang(index); });
    return button;
}

void languagePopup::onClickLang(int index) {
    // When the selection is turned down, nothing is saved and the menu is not shown anew.
    if (!gameManager().selectUserLanguage(std::string(_g_LanguageList[index].code))) return onClose();
    playFx(FX_CLICK);
    gameManager().saveAllData();
    showMainMenu();
}
