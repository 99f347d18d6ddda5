#pragma once

#include <string>

#include "ui_toolkit/LiveInstance.h"
#include "ui_toolkit/popup/popupBase.h"

struct SLANGUAGE;

/// The choice of language. Another one is saved, and the menu is built anew in it.
class languagePopup : public LiveInstance<languagePopup, popupBase> {
public:
    static languagePopup* create();
    bool init() override;

    /// What the player reads for an entry of `_g_LanguageList`.
    static std::string getDisplayName(const SLANGUAGE& language);

private:
    spriteButton* makeBtn(int index, const std::string& text, bool wide);
    void onClickLang(int index);
};
