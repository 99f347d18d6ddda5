#include "_common/localization/LocalizeManager.h"

#include <array>

#include "_common/device/PlatformManager.h"
#include "_common/text/StrUtil.h"
#include "engine/core/Files.h"
#include "engine/core/MissingResource.h"

namespace {

struct Language {
    std::string_view deviceCode;
    const char* iso;
    std::string_view csvColumn;
};

/// In the order of ZumbraLanguageType.
constexpr std::array<Language, kLanguageCount> kLanguages = {{
    {"en", "en", "English"},
    {"zh", "zh", "Chinese"},
    {"fr", "fr", "French"},
    {"it", "it", "Italian"},
    {"de", "de", "German"},
    {"es", "es", "Spanish"},
    {"nl", "en", ""},
    {"ru", "ru", "Russian"},
    {"ko", "ko", "Korean"},
    {"ja", "ja", "Japanese"},
    {"hu", "hu", ""},
    {"pt", "pt", "Portuguese"},
    {"ar", "ar", ""},
    {"nb", "no", ""},
    {"pl", "pl", ""},
    {"th", "th", ""},
}};
constexpr const Language& kEnglish = kLanguages.front();

std::size_t indexOf(ZumbraLanguageType type) {
    return static_cast<std::size_t>(type);
}

bool isListed(ZumbraLanguageType type) {
    return indexOf(type) < kLanguages.size();
}

}  // namespace

LocalizeManager::LocalizeManager() : _vecCsvFile{"commonlib/string/Common_Localized.csv"} {
    setEnableLanguage(ZumbraLanguageType::ENGLISH, true);
    setEnableLanguage(ZumbraLanguageType::KOREAN, true);
    setEnableLanguage(ZumbraLanguageType::JAPANESE, true);
}

const char* LocalizeManager::getString(std::string_view key, const char*) {
    if (hasString(key)) return _mapText.find(key)->second.c_str();
    engine::reportMissingResource("text", key);
    return _setMissingKey.emplace(key).first->c_str();
}

bool LocalizeManager::hasString(std::string_view key) {
    if (_mapText.empty()) resetLocalizedString();
    return _mapText.contains(key);
}

void LocalizeManager::addCsvFileName(const char* fileName) {
    _vecCsvFile.emplace_back(fileName);
}

void LocalizeManager::resetLocalizedString() {
    _mapText.clear();
    loadLocalizedFile("Localized_");
    for (const std::string& fileName : _vecCsvFile) loadCsvFile(fileName);
}

void LocalizeManager::setEnableLanguage(ZumbraLanguageType type, bool enabled) {
    if (isListed(type)) _enabledLanguages[indexOf(type)] = enabled;
}

bool LocalizeManager::isEnabledLanguage(ZumbraLanguageType type) const {
    return isListed(type) && _enabledLanguages[indexOf(type)];
}

void LocalizeManager::setSelectLanguage(ZumbraLanguageType type) {
    _selectedLanguage = type;
    resetLocalizedString();
}

ZumbraLanguageType LocalizeManager::getCurrentLanguage() {
    return getCurrentLanguage(PlatformManager::getInstance()->getDeviceLanguageCode());
}

ZumbraLanguageType LocalizeManager::getCurrentLanguage(std::string_view code) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (kLanguages[i].deviceCode == code) return static_cast<ZumbraLanguageType>(i);
    }
    return ZumbraLanguageType::ENGLISH;
}

const char* LocalizeManager::getLanguageIso(ZumbraLanguageType type) const {
    return isEnabledLanguage(type) ? kLanguages[indexOf(type)].iso : kEnglish.iso;
}

std::string LocalizeManager::getLocalizeFileName(const std::string& name) const {
    const std::string extension = StrUtil::getExtention(name);
    const std::string kind = StrUtil::ToLower(extension);
    const ZumbraLanguageType language = effectiveLanguage();
    if (kind.empty() || kind == "wav" || kind == "mp3" || !isEnabledLanguage(language)) return name;

    const std::string variant =
        name.substr(0, name.rfind('.')) + '_' + getLanguageIso(language) + '.' + extension;
    return engine::files::exists(variant) ? variant : name;
}

ZumbraLanguageType LocalizeManager::effectiveLanguage() const {
    return _selectedLanguage == ZumbraLanguageType::AUTO ? getCurrentLanguage() : _selectedLanguage;
}

void LocalizeManager::loadLocalizedFile(const std::string& prefix) {
    std::string fileName = prefix + getLanguageIso(effectiveLanguage());
    if (!engine::files::exists(fileName)) fileName = prefix + kEnglish.iso;
    readLocalizedLines(engine::files::read(fileName).value_or(""), _mapText);
}

void LocalizeManager::loadCsvFile(const std::string& fileName) {
    const ZumbraLanguageType type = effectiveLanguage();
    const Language& language = isListed(type) ? kLanguages[indexOf(type)] : kEnglish;
    readCsvTable(engine::files::read(fileName).value_or(""), language.csvColumn, _mapText);
}
