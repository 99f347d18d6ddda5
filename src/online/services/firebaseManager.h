#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "_common/Singleton.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Value.h"
#include "services/Ads.h"

namespace engine {
class Node;
}

/// The game's one gateway to advertising, analytics and remote configuration. Main thread only, and every
/// completion runs there. On a device without these services no advertisement is ever available.
class firebaseManager final : public Singleton<firebaseManager> {
public:
    /// May run long after the request: guard it against its receiver's end.
    using Completion = std::function<void(bool)>;

    void firstInit();

    /// The room that screens leave at the bottom for the banner.
    float getAdsHeight() const;
    void showBannerAds(bool show);
    /// Changes the remembered state only, and leaves the banner as it is.
    void setBannerWanted(bool wanted) { _bBannerWanted = wanted; }
    bool isBannerWanted() const { return _bBannerWanted; }

    /// Shows a full-screen advertisement if one is due. Answers once: true when it has been closed, or false
    /// at once. Of the requests with `subCheck`, only every few count. Returns whether one is being shown.
    bool showInterstitialAds(Completion done, bool subCheck);
    /// The same, whether one is due or not.
    bool showInterstitialAdsForce(Completion done);

    /// Whether a video is ready and the last reward lies that long back.
    bool isAvaivableShowVideo(float seconds) const;
    /// Answers once, whether the reward was earned. Returns whether a video is being shown.
    bool showVideoAds(Completion done);

    void adsRemove();
    /// What advertisements are shown on.
    engine::Node& getAdParent() const;

    void setScreenForAnalytics(const std::string& screenName, const std::string& screenClass);

    /// Sets the defaults and fetches the values; `done` hears only of a fetch that succeeded.
    void setRCValueDefault(const std::vector<std::pair<std::string, engine::Value>>& defaults,
                           Completion done);
    std::string getRCValueString(const std::string& key) const;
    std::int64_t getRCValueInt64(const std::string& key) const;
    bool getRCValueBool(const std::string& key) const;

    /// Has the Java side ask for the player's consent where that is needed.
    static void initGDPR();

private:
    friend class firebaseInterstitialListener;
    friend class firebaseRewardedVideoListener;

    void initRC();
    void initAdmob();
    void initAnalytics();
    // This game sets no options for the services, and takes no push messages.
    void initFIRApp() {}
    void initFCM() {}

    void onBannerReady();
    void createInterstitialAds();
    void loadInterstitialAds();
    void loadRewardedVideoAds();

    /// Counts the request.
    bool isInterstitialDue(bool subCheck);
    void initInterstitialValue();

    void onInterstitialPresentation(services::Presentation state);
    void onVideoPresentation(services::Presentation state);
    void onRewarded(const services::Reward& reward);
    void stepAsideForAd();
    void comeBackFromAd();

    Completion _fnRCCompletion;

    bool _bBannerWanted = false;
    bool _bBannerReady = false;

    /// Null when the advertisements were removed before start-up.
    std::shared_ptr<services::AdListener> _pInterstitialListener;
    Completion _fnInterstitialCallback;
    unsigned _nAdsCheckCnt = 0;
    unsigned _nAdsSubCheckCnt = 0;
    double _dLastFullAdsTime = 0;

    std::shared_ptr<services::AdListener> _pVideoListener;
    Completion _fnVideoCallback;
    bool _bVideoLoaded = false;
    bool _bVideoRewarded = false;
    double _dLastRewardTime = 0;

    bool _bBgmPausedByAds = false;
    bool _bBannerHiddenByAds = false;
    bool _bStarted = false;
    engine::Lifetime _lifetime;
};
