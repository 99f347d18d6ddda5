/*
 * Fills in what is particular to this game: languages, texts, alert box, products, sounds and
 * default settings. The start-up calls init first and ready last, while the products and sounds
 * are registered whenever the profile is loaded. The remaining functions answer events of the
 * running application or the framework's questions.
 */
#include "online/app/appCustomizeInfo.h"

#include <array>
#include <utility>

#include "_common/device/PlatformManager.h"
#include "_common/localization/LocalizeManager.h"
#include "_common/media/SoundManager.h"
#include "engine/core/Scheduler.h"
#include "game/GameManager.h"
#include "game/startup/mainScene.h"
#include "online/app/_noticeMgr.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "online/services/iapManager.h"
#include "screens/popups/uiIndicator.h"
#include "screens/shop/ShopCredit.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/popup/alertBox.h"

namespace {

/// Each with its price in won. The shop names them by their place here.
constexpr std::array<std::pair<const char*, int>, 6> kProducts{{
    {"iap.kivo.rewind1", 1000},
    {"iap.kivo.rewind3", 3000},
    {"iap.kivo.hint1", 1000},
    {"iap.kivo.hint3", 3000},
    {"iap.kivo.point1", 1000},
    {"iap.kivo.point3", 3000},
}};

constexpr float kMusicVolume = 0.2f;

// The size must equal the number of entries: with fewer, the rest would be filled with null file
// names, which initAudioResource would register too.
constexpr std::array<std::pair<TSOUND_ID, const char*>, 22> kEffects{{
    {FX_AI_LEVEL, "sound/fx_ai_level.wav"},
    {FX_CLICK, "sound/fx_click.wav"},
    {FX_GAME_CANCEL, "sound/fx_game_cencel.wav"},
    {FX_GAME_LOSE, "sound/fx_game_lose.wav"},
    {FX_GAME_START, "sound/fx_game_start.wav"},
    {FX_GAME_WIN, "sound/fx_game_win.wav"},
    {FX_ITEM, "sound/fx_item.wav"},
    {FX_MSG_NOTI, "sound/fx_msg_noti.wav"},
    {FX_NOT_INPUT, "sound/fx_not_input.wav"},
    {FX_OPEN_POPUP, "sound/fx_open_popup.wav"},
    {FX_PUTDOL, "sound/fx_putdol.wav"},
    {FX_QUIZ_FAIL, "sound/fx_quiz_fail.wav"},
    {FX_QUIZ_SUCC, "sound/fx_quiz_succ.wav"},
    {FX_QUIZ_START, "sound/fx_quiz_start.wav"},
    {FX_RANK_STEP, "sound/fx_rank_step.wav"},
    {FX_RANKUP, "sound/fx_rankup.wav"},
    {FX_RESET, "sound/fx_reset.wav"},
    {FX_REWIND, "sound/fx_rewind.wav"},
    {FX_SCROLL, "sound/fx_scroll.wav"},
    {FX_TIMEOUT, "sound/fx_timeout.wav"},
    {FX_USE_HINT, "sound/fx_use_hint.wav"},
    {FX_WATCH, "sound/fx_watch.wav"},
}};

}  // namespace

void appCustomizeInfo::init() {
    using enum ZumbraLanguageType;
    for (const ZumbraLanguageType type : {CHINESE, SPANISH, PORTUGUESE, RUSSIAN, GERMAN, FRENCH, ITALIAN}) {
        LocalizeManager::getInstance()->setEnableLanguage(type, true);
    }
    LocalizeManager::getInstance()->addCsvFileName("csv/Common.csv");
    // Messages from the platform code reach the game's own alert box through this hook.
    PlatformManager::getInstance()->setAlertHook(
        [](const std::string& message, PlatformManager::Callback onOk) {
            showAlert(message, std::move(onOk));
        });
}

void appCustomizeInfo::initIAP() {
    for (const auto& [id, priceInWon] : kProducts) iapManager::getIns()->addIapInfo(id, true, priceInWon);
    iapManager::getIns()->setStandingReceiver(creditShopProduct);
    // Comes last, when the products and the receiver are in place.
    iapManager::getIns()->initProductInfo(nullptr);
}

void appCustomizeInfo::initAudioResource() {
    SoundManager* const sound = SoundManager::getInstance();
    sound->addBgmFile(BGM_GAME, "sound/game_bgm.mp3", kMusicVolume);
    for (const auto& [id, file] : kEffects) sound->addEffectFile(SoundManager::EFFECT_NORMAL, id, file);
    // Preloads after the loop, so that the effects just added are included.
    sound->preloadAllEffect(SoundManager::EFFECT_ALL);
}

// Changes the settings in memory and does not save them. One item per 600 seconds up to 10 would
// mean 100 minutes from empty to full, if this game had an item that refills.
void appCustomizeInfo::setDefaultAppInfo() {
    _appInfoData& settings = zumbraCommonSvrMgr::getInstance()->appInfo;
    settings._strCurVersion = "1.0.0";
    settings._strMinVersion = "1.0.0";
    settings._nChargeSecs = 600;
    settings._nChargeMax = 10;
    settings._nChargeFirst = 10;
    settings._nFullAdsSkipMinutes = 10;
    settings._nAdsCheckCnt = 5;
    settings._nAdsCheckMinutes = 5;
    settings._nAdsSubCheckCnt = 4;
    settings._bUseReward = true;
}

void appCustomizeInfo::ready() {
    // Takes the language that the game manager loaded, not the one in the profile.
    gameManager().selectUserLanguage(gameManager()._strLoadedLang);
}

void appCustomizeInfo::onApplicationWillEnterForeground() {
    // The player may be coming back from the store, so awaited installations are settled here. The
    // work moves to the main thread because it changes the mailbox and plays a sound.
    engine::runOnMainThread([] { _noticeMgr::getInstance()->removeItemIfCase(true); });
}

void appCustomizeInfo::showIndicator(engine::Node*) {
    // Before the main scene exists, the request is ignored.
    if (mainScene::_this) uiIndicator::start(true);
}

void appCustomizeInfo::hideIndicator(engine::Node*) {
    uiIndicator::stop();
}

std::uint64_t appCustomizeInfo::getChargeItemValue() {
    // Reporting the maximum leaves no item missing, so the charge manager does not run its timer.
    return zumbraCommonSvrMgr::getInstance()->appInfo._nChargeMax;
}
