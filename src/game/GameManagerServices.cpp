// The game's calls to its server, the game services, advertising and sharing.

#include <utility>

#include "_common/AppSettings.h"
#include "_common/device/PlatformManager.h"
#include "_common/localization/LocalizeManager.h"
#include "_common/text/StrUtil.h"
#include "game/GameManager.h"
#include "game/Navigation.h"
#include "game/scene/gameScene.h"
#include "online/api/commonSvrMgr.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "online/services/GameCenterManager.h"
#include "online/services/SnsManager.h"
#include "online/services/firebaseManager.h"
#include "ui_toolkit/popup/alertBox.h"

// A player with a UUID has the profile fetched; one without is first registered under the
// installation's ID.
void GameManager::svrInit() {
    commonSvrMgr* const server = commonSvrMgr::getInstance();
    if (!UUID.empty()) {
        server->getUserInfo(UUID, myPlayerInfo(), MyOnlineGameData.country,
                            _lifetime.guard([this](bool ok, ServerErrorCode) {
                                if (ok) profileChanged();
                            }));
        return;
    }
    const std::string installId = PlatformManager::getInstance()->getInstalledUID();
    server->sendFirstInfo(installId, MyOnlineGameData.country,
                          _lifetime.guard([this, installId](bool ok, ServerErrorCode) {
                              if (!ok) return;
                              // Stored only after the server has accepted it. A failed
                              // registration leaves the UUID empty, so the next call registers
                              // again.
                              UUID = installId;
                              saveAllData();
                          }));
}

// Signs in to the game services if that is wanted, and reports through `done` whether the player
// is signed in. Each way out goes through `finish`, so the menu and the caller are served alike in
// all cases.
void GameManager::connectGameCenter(bool force, Completion done) {
    const Completion finish = _lifetime.guard([this, done = std::move(done)](bool signedIn) {
        // Once set it stays set here, so one failed sign-in does not stop later attempts.
        ConGameCenter = ConGameCenter || signedIn;
        // The sign-in screen ends after the menu has been built, and the server may never answer.
        if (signedIn) refreshMainMenu();
        if (done) done(signedIn);
    });
    GameCenterManager* const services = GameCenterManager::getInstance();
    const bool signedIn = services->isGameCenterLogin();
    // Without force, a player who has not connected before is not asked to sign in. In this case,
    // as when already signed in, `done` runs before the method returns.
    if (signedIn || !(force || ConGameCenter)) return finish(signedIn);
    services->init(
        false, [finish](const std::string&) { finish(true); }, [finish] { finish(false); });
}

void GameManager::getUserRankInfo() {
    if (UUID.empty()) UUID = PlatformManager::getInstance()->getInstalledUID();
    // UpdateGCUserID turns true after a successful send, so until then each call tries again,
    // provided there is a player ID to send.
    const bool neverSent = !UpdateGCUserID && !myPlayerInfo().id.empty();
    if (!neverSent && !_bGcUserInfoChanged) return;
    // A player with online games on record has a score worth keeping, so no reset is asked for.
    // Otherwise the leaderboard decides.
    if (MyOnlineGameData.getTotalCnt() > 0) return sendUserInfo(false);

    GameCenterManager::getInstance()->getScoreSummary(
        AppSettings::get().leaderboardId, _lifetime.guard([this](const SCORE_SUMMARY& summary) {
            // The reset is requested only if the leaderboard knows nothing of the player. A score,
            // a rank or metadata alone is enough to prevent it.
            sendUserInfo(summary.score == 0 && summary.rank == 0 && summary.metadata.empty());
        }));
}

void GameManager::sendUserInfo(bool resetScore) {
    commonSvrMgr::getInstance()->sendUserInfo(resetScore, UUID, myPlayerInfo(), MyOnlineGameData.country,
                                              _lifetime.guard([this](bool ok, ServerErrorCode) {
                                                  if (!ok) return;
                                                  // Set before profileChanged, which saves it; in the
                                                  // reverse order the mark would be missing from that
                                                  // save.
                                                  UpdateGCUserID = true;
                                                  profileChanged();
                                              }));
}

void GameManager::profileChanged() {
    saveAllData();
    refreshMainMenu();
}

// Without a network nothing is sent or kept for later. The leaderboard also needs a sign-in,
// whereas the server is told either way and answers with the new rank.
void GameManager::sendScoreRating() {
    if (!PlatformManager::getInstance()->isNetworkAvailable()) return;
    const userGameData& mine = MyOnlineGameData;
    if (GameCenterManager::getInstance()->isGameCenterLogin()) {
        GameCenterManager::getInstance()->uploadScore(
            {AppSettings::get().leaderboardId, mine.rating,
             StrUtil::format("%s_%u_%u_%u", mine.country.c_str(), mine.wins, mine.losses, mine.draws)});
    }
    commonSvrMgr::getInstance()->updateRating(UUID, _lifetime.guard([this](bool ok, int rank) {
        if (ok) rankChanged(rank);
    }));
}

void GameManager::rankChanged(int newRank) {
    // Read before setRank overwrites it, because the comparison below needs both.
    const int oldRank = static_cast<int>(MyOnlineGameData.rank);
    MyOnlineGameData.setRank(newRank);
    saveAllData();
    // A smaller number is a better rank: going from 120 to 95 is shown, 95 to 120 is not. An old
    // rank of 0 shows nothing, since no valid rank is below it.
    if (newRank >= 1 && newRank < oldRank && gameScene::_this)
        gameScene::_this->showRankingUp(oldRank, newRank);
}

bool GameManager::showFullAds(Completion done, bool subCheck) {
    // There is room for one callback, so a new request takes the place of one still waiting.
    _fnFullAdsCallback = std::move(done);
    Completion answer = _lifetime.guard([this](bool shown) {
        // Taken out first: the callback may well ask for the next advertisement.
        if (const Completion callback = std::exchange(_fnFullAdsCallback, {})) callback(shown);
    });
    if (PlatformManager::getInstance()->isNetworkAvailable()) {
        return firebaseManager::getInstance()->showInterstitialAds(std::move(answer), subCheck);
    }
    // Offline, the callback gets its answer before this method returns, so callers must be ready
    // for that.
    answer(false);
    return false;
}

void GameManager::realShare(const std::string& imagePath, const std::string& text) {
    const std::string message =
        (text.empty() ? localized("DEF_APP_SHORT_DESC") : text) + "\n\n" + AppSettings::get().shareLink;
    // The image goes out with the given text, or the default description if that is empty,
    // followed by a blank line and the share link.
    if (!SnsManager::getInstance()->sendImageShare(localized("DEF_APP_TITLE"), message, imagePath, {})) {
        showAlert(localized("msg_can_not_image_share"));
    }
}

void GameManager::sendScreenView(const std::string& screen) {
    firebaseManager::getInstance()->setScreenForAnalytics(screen, AppSettings::get().analyticsCategory);
}
