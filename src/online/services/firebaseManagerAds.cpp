// The banner, the pacing of the full-screen advertisements, and the rewarded videos.

#include "_common/AppSettings.h"
#include "_common/media/SoundManager.h"
#include "_common/time/TimeText.h"
#include "engine/scene/Director.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "online/services/MainThread.h"
#include "online/services/firebaseListeners.h"
#include "online/services/firebaseManager.h"
#include "services/Services.h"

namespace {

// Serves both the banner request and getAdsHeight, so the room left on screen keeps the banner's
// proportions.
constexpr engine::Size kBannerShape{320, 50};
constexpr double kSecondsPerMinute = 60;

services::Ads& ads() {
    return services::current()->ads;
}

_appInfoData& appInfo() {
    return zumbraCommonSvrMgr::getInstance()->appInfo;
}

bool areAdsRemoved() {
    return zumbraCommonSvrMgr::getInstance()->userInfo._bAdsRemoved;
}

/// Answers a request for which nothing is shown.
bool decline(const firebaseManager::Completion& done) {
    if (done) done(false);
    return false;
}

}  // namespace

void firebaseManager::initAdmob() {
    const AppSettings& settings = AppSettings::get();
    // Start-up counts as the last advertisement, so the first paced one also has to wait out the
    // minimum interval.
    _dLastFullAdsTime = __getLocalGmtTime();
    ads().start(settings.adsApplicationId);
    if (!areAdsRemoved()) {
        ads().banner().prepare(settings.bannerUnitId, kBannerShape, onMainThread(_lifetime, [this](bool ok) {
                                   if (ok) onBannerReady();
                               }));
        createInterstitialAds();
    }
    // Videos are prepared even for players who removed the advertisements; only the banner and the
    // interstitial are left out.
    _pVideoListener = std::make_shared<firebaseRewardedVideoListener>(*this);
    ads().video().prepare(settings.videoUnitId, onMainThread(_lifetime, [this](bool ok) {
                              if (ok) loadRewardedVideoAds();
                          }));
}

void firebaseManager::onBannerReady() {
    // Repeated ready notices stop here, so the banner is loaded once. The wish recorded by earlier
    // showBannerAds calls is then applied.
    if (std::exchange(_bBannerReady, true)) return;
    ads().banner().load();
    showBannerAds(_bBannerWanted);
}

void firebaseManager::createInterstitialAds() {
    _pInterstitialListener = std::make_shared<firebaseInterstitialListener>(*this);
    ads().interstitial().prepare(AppSettings::get().interstitialUnitId,
                                 onMainThread(_lifetime, [this](bool ok) {
                                     if (ok) loadInterstitialAds();
                                 }));
}

void firebaseManager::loadInterstitialAds() {
    ads().interstitial().load();
}

void firebaseManager::loadRewardedVideoAds() {
    ads().video().load();
    // Notes that loading was requested, not that it has finished; isAvaivableShowVideo therefore
    // asks the service as well.
    _bVideoLoaded = true;
}

float firebaseManager::getAdsHeight() const {
    // Scales the banner to the full design width: a width of 640 gives 640 / 320 * 50 = 100.
    return areAdsRemoved() ? 0 : engine::designSize().width / kBannerShape.width * kBannerShape.height;
}

void firebaseManager::showBannerAds(bool show) {
    if (areAdsRemoved()) return;
    _bBannerWanted = show;
    if (_bBannerReady) ads().banner().setVisible(show);
}

void firebaseManager::adsRemove() {
    // Must come before the flag is set, because showBannerAds does nothing once the advertisements
    // are removed.
    showBannerAds(false);
    _userInfoData& profile = zumbraCommonSvrMgr::getInstance()->userInfo;
    profile._bAdsRemoved = true;
    profile.save();
}

engine::Node& firebaseManager::getAdParent() const {
    return engine::director().overlay();
}

bool firebaseManager::showInterstitialAds(Completion done, bool subCheck) {
    return isInterstitialDue(subCheck) ? showInterstitialAdsForce(std::move(done)) : decline(done);
}

// With a sub-check limit of 2 and a check limit of 3, the second, fourth and sixth `subCheck`
// requests count, and the sixth is the first to reach the time check. Requests made before the
// minimum play time change no counter.
bool firebaseManager::isInterstitialDue(bool subCheck) {
    _appInfoData& limits = appInfo();
    if (limits.getPlayTimeSecs() < limits._nFullAdsSkipMinutes * kSecondsPerMinute) return false;
    if (subCheck) {
        if (++_nAdsSubCheckCnt < limits._nAdsSubCheckCnt) return false;
        _nAdsSubCheckCnt = 0;
    }
    // The counter stops at its limit. A request refused only for the time leaves it there, so the
    // next one that counts is judged by the time alone.
    if (_nAdsCheckCnt < limits._nAdsCheckCnt) ++_nAdsCheckCnt;
    if (_nAdsCheckCnt < limits._nAdsCheckCnt) return false;
    return __getLocalGmtTime() - _dLastFullAdsTime >= limits._nAdsCheckMinutes * kSecondsPerMinute;
}

void firebaseManager::initInterstitialValue() {
    _nAdsCheckCnt = 0;
    _nAdsSubCheckCnt = 0;
    _dLastFullAdsTime = __getLocalGmtTime();
}

bool firebaseManager::showInterstitialAdsForce(Completion done) {
    // The listener is tested before ads() is called: it is null when start-up found no services,
    // and ads() would then go through a null pointer.
    if (areAdsRemoved() || !_pInterstitialListener || !ads().interstitial().isLoaded()) return decline(done);
    _fnInterstitialCallback = std::move(done);
    ads().interstitial().show(_pInterstitialListener);
    return true;
}

void firebaseManager::onInterstitialPresentation(services::Presentation state) {
    // Any state but Covering is taken as the end of the advertisement.
    if (state == services::Presentation::Covering) return stepAsideForAd();
    comeBackFromAd();
    // Taken out of its slot first, so a completion that asks for another advertisement does not
    // have its own callback wiped.
    if (const Completion done = std::exchange(_fnInterstitialCallback, {})) done(true);
    loadInterstitialAds();
    initInterstitialValue();
}

bool firebaseManager::isAvaivableShowVideo(float seconds) const {
    // The flag comes first, as it stays false without the services and so keeps ads() from being
    // reached. The last reward time starts at zero, so the wait does not hold back the first
    // video.
    return _bVideoLoaded && __getLocalGmtTime() - _dLastRewardTime >= seconds && ads().video().isLoaded();
}

bool firebaseManager::showVideoAds(Completion done) {
    if (!isAvaivableShowVideo(0)) return decline(done);
    _fnVideoCallback = std::move(done);
    ads().video().show(_pVideoListener);
    // Refuses further requests until the video has closed and the next load has been asked for.
    _bVideoLoaded = false;
    return true;
}

void firebaseManager::onRewarded(const services::Reward& reward) {
    if (reward.amount <= 0) return;
    _bVideoRewarded = true;
    _dLastRewardTime = __getLocalGmtTime();
    // A reward also restarts the interstitial pacing, so no paced advertisement follows closely on
    // a watched video.
    initInterstitialValue();
}

void firebaseManager::onVideoPresentation(services::Presentation state) {
    if (state == services::Presentation::Covering) return stepAsideForAd();
    comeBackFromAd();
    // Read and reset together, so one video's reward does not count for the next.
    const bool rewarded = std::exchange(_bVideoRewarded, false);
    if (const Completion done = std::exchange(_fnVideoCallback, {})) done(rewarded);
    loadRewardedVideoAds();
}

void firebaseManager::stepAsideForAd() {
    appInfo().pausePlayTime();
    SoundManager* const sound = SoundManager::getInstance();
    // Remembers only music that was playing, so that music the player had already paused stays
    // paused afterwards.
    _bBgmPausedByAds = sound->isBGM() && !sound->isBgmPaused();
    if (_bBgmPausedByAds) sound->pauseBgm();
    // Saved before the call below, which sets _bBannerWanted to false.
    _bBannerHiddenByAds = _bBannerWanted;
    if (_bBannerHiddenByAds) showBannerAds(false);
}

void firebaseManager::comeBackFromAd() {
    appInfo().resumePlayTime();
    if (std::exchange(_bBgmPausedByAds, false)) SoundManager::getInstance()->resumeBgm();
    if (std::exchange(_bBannerHiddenByAds, false)) showBannerAds(true);
}
