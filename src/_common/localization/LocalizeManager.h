#pragma once

#include <bitset>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "_common/Singleton.h"
#include "_common/localization/TextTable.h"
#include "_common/localization/ZumbraLanguageType.h"

/// Every text that the player sees, by key, in the chosen language or the device's. Main thread only.
class LocalizeManager : public Singleton<LocalizeManager> {
public:
    LocalizeManager();

    /// The text, valid until the next reload. A key without one is reported as a missing resource and
    /// answers itself. The comment is for translators.
    const char* getString(std::string_view key, const char* comment = nullptr);
    /// Whether the tables hold a text for the key.
    bool hasString(std::string_view key);

    /// Takes effect at the next reload.
    void addCsvFileName(const char* fileName);
    /// Reloads: the "Localized_" file, then each CSV file; later texts replace earlier ones.
    void resetLocalizedString();

    void setEnableLanguage(ZumbraLanguageType type, bool enabled);
    bool isEnabledLanguage(ZumbraLanguageType type) const;

    /// Both reload.
    void setSelectLanguage(ZumbraLanguageType type);
    void setSelectAutoLanguage() { setSelectLanguage(ZumbraLanguageType::AUTO); }
    ZumbraLanguageType getLanguageType() const { return _selectedLanguage; }

    /// The device's language, and that of a two-letter code; English for an unknown code.
    static ZumbraLanguageType getCurrentLanguage();
    static ZumbraLanguageType getCurrentLanguage(std::string_view code);
    /// The two-letter code of an enabled language, else "en".
    const char* getLanguageIso(ZumbraLanguageType type) const;

    /// "title_ko.png" for "title.png" if the language has such a file, else the name. Never for sounds.
    std::string getLocalizeFileName(const std::string& name) const;

private:
    ZumbraLanguageType effectiveLanguage() const;
    void loadLocalizedFile(const std::string& prefix);
    void loadCsvFile(const std::string& fileName);

    std::bitset<kLanguageCount> _enabledLanguages;
    ZumbraLanguageType _selectedLanguage = ZumbraLanguageType::AUTO;
    TextTable _mapText;
    std::vector<std::string> _vecCsvFile;
    /// Lasting copies of the keys that answered themselves.
    std::set<std::string> _setMissingKey;
};

/// Short for LocalizeManager::getInstance()->getString(key).
inline const char* localized(std::string_view key) {
    return LocalizeManager::getInstance()->getString(key);
}
