#pragma once

#include <string>

#include "_common/Singleton.h"
#include "online/api/ApiClient.h"
#include "online/app/_appInfoData.h"
#include "online/app/_chargeManager.h"
#include "online/app/_userInfoData.h"
#include "online/app/appCustomizeInfo.h"

/// Owns the application's settings, the profile and the game's hooks, and is the client of the common API.
/// First built while the game manager is, whose save file it reads.
class zumbraCommonSvrMgr final : public Singleton<zumbraCommonSvrMgr>, public ApiClient {
public:
    zumbraCommonSvrMgr();

    /// The start-up step that follows the splash.
    void initFirst();
    void runInit();

    /// With `showBlocker`, the screen takes no touches until the answer has come.
    void sendAPI(bool showBlocker, const std::string& url, const Params& params, OnSuccess success,
                 OnFailure failure);
    /// Reports that the player installed an advertised application.
    void sendAppInstall(const std::string& installId);
    std::string getAlertMsg(ServerErrorCode code) const override;

    appCustomizeInfo appCustomize;
    _appInfoData appInfo;
    _userInfoData userInfo;
    _chargeManager charge{appCustomize, appInfo, userInfo};
};

/// The player's own identity.
inline PLAYER_INFO& myPlayerInfo() {
    return zumbraCommonSvrMgr::getInstance()->userInfo._player;
}
