/*
 * Holds the player's profile and moves it between memory and the stored settings. Building it
 * clears and then loads it, and loading also applies the language and registers products and
 * sounds. Changes made directly to the public fields last beyond this run only if save is called
 * afterwards.
 */
#include "online/app/_userInfoData.h"

#include <array>
#include <utility>

#include "_common/device/PlatformManager.h"
#include "_common/localization/LocalizeManager.h"
#include "_common/storage/ZumbraUserDefaultManager.h"
#include "_common/text/StrUtil.h"
#include "game/GameManager.h"
#include "online/app/appCustomizeInfo.h"

namespace {

using Settings = ZumbraUserDefaultManager;

// Loading and saving both walk this table, so a field added here is covered by both. Renaming a
// key loses the value stored under the old one.
constexpr std::array<std::pair<const char*, std::string PLAYER_INFO::*>, 5> kPlayerKeys{{
    {"gc_id", &PLAYER_INFO::id},
    {"gc_name_o", &PLAYER_INFO::name},
    {"gc_name_c", &PLAYER_INFO::customName},
    {"gc_imgurl_o", &PLAYER_INFO::imgUrl},
    {"gc_imgurl_c", &PLAYER_INFO::customImgUrl},
}};

ZumbraLanguageType enabledLanguageOf(const std::string& code) {
    const LocalizeManager* const texts = LocalizeManager::getInstance();
    // Starts at 1, so the language type numbered 0 is never matched.
    for (int number = 1; number < kLanguageCount; ++number) {
        const auto type = static_cast<ZumbraLanguageType>(number);
        if (texts->isEnabledLanguage(type) && code == texts->getLanguageIso(type)) return type;
    }
    return ZumbraLanguageType::ENGLISH;
}

}  // namespace

_userInfoData::_userInfoData() {
    clear();
    load();
}

void _userInfoData::clear() {
    // The country is not among the stored settings; it is read from the device here.
    _strCountry = StrUtil::ToLower(PlatformManager::getInstance()->getDeviceCountryCode());
    _strLang.clear();
}

void _userInfoData::load() {
    _bFirstRun = Settings::getBoolForKey("frun", true);
    _strLang = Settings::getStringForKey("lang", "");
    _dChargeStart = Settings::getDoubleForKey("hcst", 0);
    _bAdsRemoved = Settings::getBoolForKey("rmads", false);
    for (const auto& [key, member] : kPlayerKeys) _player.*member = Settings::getStringForKey(key, "");

    // Forgetting the applied language makes the next call apply it even if a reload brings the
    // same one.
    _strAppliedLang.clear();
    selectUserLanguage(_strLang, false);
    appCustomizeInfo::initIAP();
    appCustomizeInfo::initAudioResource();
}

void _userInfoData::save() const {
    Settings::setBoolForKey("frun", _bFirstRun);
    Settings::setStringForKey("lang", _strLang);
    Settings::setDoubleForKey("hcst", _dChargeStart);
    Settings::setBoolForKey("rmads", _bAdsRemoved);
    for (const auto& [key, member] : kPlayerKeys) Settings::setStringForKey(key, _player.*member);
    Settings::flush();
}

void _userInfoData::selectUserLanguage(const std::string& code, bool saveAfter) {
    // Keeps the request, not the result: an empty code is stored as empty, so the next start
    // follows the device's language again, even if that has changed.
    _strLang = code;
    const ZumbraLanguageType type = enabledLanguageOf(
        code.empty() ? StrUtil::ToLower(PlatformManager::getInstance()->getDeviceLanguageCode()) : code);
    const std::string chosen = LocalizeManager::getInstance()->getLanguageIso(type);

    if (chosen != _strAppliedLang) {
        if (!_strAppliedLang.empty()) appCustomizeInfo::removeLangImageCache(_strAppliedLang);
        _strAppliedLang = chosen;
        LocalizeManager::getInstance()->setSelectLanguage(type);
        appCustomizeInfo::loadLangImageCache(chosen);
    }
    if (saveAfter) save();
}

void _userInfoData::receiveGamecenterUserInfo(const PLAYER_INFO& reported) {
    // The custom name and picture are left out of the comparison, for a report that differs just
    // there changes nothing.
    if (reported.id == _player.id && reported.name == _player.name && reported.imgUrl == _player.imgUrl)
        return;

    const PLAYER_INFO before = std::exchange(_player, reported);
    // The report has replaced the whole record, so the player's own choices are put back where
    // there were any.
    if (!before.customImgUrl.empty()) _player.customImgUrl = before.customImgUrl;
    if (!before.customName.empty()) _player.customName = before.customName;
    gameManager()._bGcUserInfoChanged = true;
    save();
}
