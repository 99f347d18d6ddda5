#pragma once

#include <memory>
#include <string>

#include "engine/render/Geometry.h"
#include "services/Done.h"

namespace services {

enum class Presentation { Covering, Hidden };

struct Reward {
    float amount = 0;
};

/// Hears of a full-screen advertisement, on the service's thread.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnPresentationStateChanged(Presentation state) = 0;
    /// Videos only; comes before the video is hidden.
    virtual void OnRewarded(const Reward&) {}
};

/// An advertisement that covers the screen. Each showing uses up one load.
class FullScreenAd {
public:
    virtual void prepare(const std::string& unitId, Done done) = 0;
    virtual void load() = 0;
    /// Whether the last load has succeeded and has not been shown yet.
    virtual bool isLoaded() const = 0;
    virtual void show(std::shared_ptr<AdListener> listener) = 0;

protected:
    ~FullScreenAd() = default;
};

/// A strip along the bottom of the screen, seen while it is both loaded and visible.
class Banner {
public:
    /// `shape` gives the proportions; the strip is as wide as the screen.
    virtual void prepare(const std::string& unitId, engine::Size shape, Done done) = 0;
    virtual void load() = 0;
    virtual void setVisible(bool visible) = 0;

protected:
    ~Banner() = default;
};

class Ads {
public:
    virtual void start(const std::string& applicationId) = 0;
    virtual Banner& banner() = 0;
    virtual FullScreenAd& interstitial() = 0;
    virtual FullScreenAd& video() = 0;

protected:
    ~Ads() = default;
};

}  // namespace services
