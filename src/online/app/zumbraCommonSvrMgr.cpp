/*
 * Ties the settings, the profile and the refill together at start-up and sends requests to the
 * common API. initFirst prepares the game's hooks and then lets runInit handle a first run, the
 * refill and the language. Requests may block touches on the current layer until an answer
 * arrives.
 */
#include "online/app/zumbraCommonSvrMgr.h"

#include "_common/AppSettings.h"
#include "_common/device/PlatformManager.h"
#include "_common/localization/LocalizeManager.h"
#include "online/app/_noticeMgr.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/scene/_baseSceneLayer.h"

namespace {

/// Lifts the blocker from the layer, if that still lives, before it passes the answer on.
template <class Handler>
auto unblocking(engine::WeakRef<_baseSceneLayer> layer, Handler handler) {
    // Holds the layer weakly, since it may be gone when the answer comes. An empty handler is
    // allowed.
    return [layer, handler = std::move(handler)](const auto& answer) {
        if (layer) layer->hideNoTouch();
        if (handler) handler(answer);
    };
}

}  // namespace

zumbraCommonSvrMgr::zumbraCommonSvrMgr() {
    // The members are already built by now; the charge manager refers to appInfo and so sees the
    // loaded values.
    appInfo.load();
    _noticeMgr::getInstance();
}

void zumbraCommonSvrMgr::initFirst() {
    appCustomizeInfo::init();
    runInit();
}

void zumbraCommonSvrMgr::runInit() {
    if (userInfo._bFirstRun) {
        appCustomizeInfo::setFirstChargeItem(appInfo._nChargeFirst);
        // Cleared and saved at once, so that the first items are given a single time.
        userInfo._bFirstRun = false;
        userInfo.save();
    }
    // Follows the first items, because whether the timer runs depends on how many are missing.
    charge.startAndStopTimer();
    appCustomizeInfo::ready();
}

void zumbraCommonSvrMgr::sendAPI(bool showBlocker, const std::string& url, const Params& params,
                                 OnSuccess success, OnFailure failure) {
    // Without a network the request is still sent, but nothing blocks the screen.
    const bool blocks = showBlocker && PlatformManager::getInstance()->isNetworkAvailable();
    _baseSceneLayer* const layer = blocks ? _baseSceneLayer::_pCurBaseSceneLayer : nullptr;
    if (layer) layer->showNoTouch(true, zorder::kBlocker);
    // Both handlers are wrapped, so the blocker goes on success and on failure alike.
    ApiClient::sendAPI(url, params, unblocking(layer, std::move(success)),
                       unblocking(layer, std::move(failure)));
}

void zumbraCommonSvrMgr::sendAppInstall(const std::string& installId) {
    const AppSettings& settings = AppSettings::get();
    const Params params{{"AN", settings.COMMON_APP_CODE},
                        {"OS", PlatformManager::getInstance()->getDeviceOSNameCode()},
                        {"AID", installId}};
    // Sent in the background, with both outcomes ignored.
    sendAPI(false, settings.COMMON_API_URL() + "/app_install/", params, {}, {});
}

std::string zumbraCommonSvrMgr::getAlertMsg(ServerErrorCode code) const {
    switch (code) {
        case SVR_ERR_TIME_CHANGED: return localized("alert_msg_local_time_chenged");
        case SVR_ERR_NO_NETWORK: return localized("alert_msg_needs_network");
        default: return ApiClient::getAlertMsg(code);
    }
}
