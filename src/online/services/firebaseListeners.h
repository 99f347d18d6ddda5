/*
 * Turns calls from the advertising service into calls of the manager's private handlers, which
 * friendship lets these classes bind. The wrapping is done once, in the constructors: onMainThread
 * ties each handler to the manager's lifetime, and the overrides merely call the stored function.
 */
#pragma once

#include <functional>

#include "online/services/MainThread.h"
#include "online/services/firebaseManager.h"

// Both carry the advertising service's notices over to the main thread, for as long as the manager lives.

class firebaseInterstitialListener final : public services::AdListener {
public:
    explicit firebaseInterstitialListener(firebaseManager& manager)
        : _fnPresentation(onMainThread(
              manager._lifetime, std::bind_front(&firebaseManager::onInterstitialPresentation, &manager))) {}

    void OnPresentationStateChanged(services::Presentation state) override { _fnPresentation(state); }

private:
    std::function<void(services::Presentation)> _fnPresentation;
};

class firebaseRewardedVideoListener final : public services::AdListener {
public:
    // Rewards and presentation changes travel separately. The reward has to reach the manager
    // before the closing notice, because onVideoPresentation answers the request with whatever
    // onRewarded has noted by then.
    explicit firebaseRewardedVideoListener(firebaseManager& manager)
        : _fnPresentation(onMainThread(manager._lifetime,
                                       std::bind_front(&firebaseManager::onVideoPresentation, &manager))),
          _fnReward(
              onMainThread(manager._lifetime, std::bind_front(&firebaseManager::onRewarded, &manager))) {}

    void OnPresentationStateChanged(services::Presentation state) override { _fnPresentation(state); }
    void OnRewarded(const services::Reward& reward) override { _fnReward(reward); }

private:
    std::function<void(services::Presentation)> _fnPresentation;
    std::function<void(const services::Reward&)> _fnReward;
};
