/*
 * Brings the game's shared object to life and serves its language and screen requests. The
 * constructor starts the services first, since they load the saved fields that init() then relies
 * on. The language methods turn the saved choice into a usable code and reload the texts only when
 * that code changes; the remaining methods pass calls on to the services and the current scene.
 */
#include "game/GameManager.h"

#include <algorithm>

#include "_common/device/PlatformManager.h"
#include "_common/localization/LocalizeManager.h"
#include "_common/text/StrUtil.h"
#include "engine/scene/Director.h"
#include "game/scene/gameScene.h"
#include "game/startup/GameData.h"
#include "online/app/appCustomizeInfo.h"
#include "online/services/firebaseManager.h"
#include "screens/avatars/avataMgr.h"

GameManager& gameManager() {
    return *GameManager::getInstance();
}

GameManager::GameManager() {
    // Asking whether advertisements were removed builds the profile, which reads the save file into this
    // object.
    firebaseManager::getInstance()->firstInit();
    init();
}

GameManager::~GameManager() = default;

bool GameManager::init() {
    engine::director().pictures().loadSheet("image/main_img.plist");
    engine::director().pictures().loadSheet("image/flag_img.plist");
    _sWinSize = engine::designSize();
    _sVisibleSize = _sWinSize - engine::Size(0, getBannerHeight());

    // Quiz numbers start at 1 only for a player without saved progress; filling them regardless
    // would wipe what the services have just loaded.
    if (!_bQuizDataLoaded) quizCurNo.fill(1);
    // Opening the database would create a missing one, and an incomplete installation would pass as whole.
    if (GameData::isCurrent()) readQuizMaxNo();
    avataMgr::getInstance();
    return true;
}

// An automatic choice uses the device's code in lower case, so "FR" becomes "fr" if the list
// offers it and "en" if not.
std::string GameManager::getCurLanguageStr() const {
    const std::string code = _strLang == AUTO_LANGUAGE
                                 ? StrUtil::ToLower(PlatformManager::getInstance()->getDeviceLanguageCode())
                                 : _strLang;
    const bool offered = std::ranges::find(_g_LanguageList, code, &SLANGUAGE::code) != _g_LanguageList.end();
    return offered && code != AUTO_LANGUAGE ? code : "en";
}

// The result tells whether the choice changed, not the language: going from automatic to "en" on
// an English device returns 1 but reloads no texts. Nothing is saved here.
int GameManager::selectUserLanguage(const std::string& code) {
    if (code == _strLang) return 0;
    _strLang = code;
    _strCurLang = getCurLanguageStr();
    if (_strCurLang != _strAppliedLang) {
        _strAppliedLang = _strCurLang;
        LocalizeManager::getInstance()->setSelectLanguage(LocalizeManager::getCurrentLanguage(_strCurLang));
    }
    return 1;
}

float GameManager::getBannerHeight() const {
    return firebaseManager::getInstance()->getAdsHeight();
}

void GameManager::showIndicator(engine::Node* layer) {
    appCustomizeInfo::showIndicator(layer);
}

void GameManager::hideIndicator(engine::Node* layer) {
    appCustomizeInfo::hideIndicator(layer);
}

void GameManager::resultAnimationFinished() {
    if (gameScene::_this) gameScene::_this->resultAnimationFinished();
}
