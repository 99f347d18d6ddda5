#pragma once

#include "java/BillingClass.h"
#include "java/ShareClass.h"
#include "services/Services.h"
#include "services/local/LocalAds.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalRemoteConfig.h"
#include "services/local/games/LocalGameServices.h"

namespace services {

/// Every outside service, and the Java store and share classes, answered on this machine for as long as this
/// object lives. The host makes it before the game starts, and runs no frame after its end.
///
/// In the writable folder, which must be set by then, it reads "remote_config.json" and writes "shares/" and
/// "services/".
class LocalServices {
public:
    struct Options {
        Screen::Translate translate;
        /// Players meet in the game services' rooms when this is the same.
        std::string lobby = "kivo";
    };

    LocalServices(java::VirtualMachine& machine, Options options);
    ~LocalServices();

    LocalAds& ads() { return _ads; }
    LocalAnalytics& analytics() { return _analytics; }
    LocalRemoteConfig& remoteConfig() { return _remoteConfig; }
    LocalGameServices& games() { return _games; }
    java::BillingClass& billing() { return _billing; }
    java::ShareClass& share() { return _share; }

    /// Waits until each service that is not stalled has answered all that it was asked.
    void settle();

private:
    void showCheckout(const std::function<void(bool accepted)>& answer);
    void showShared(bool written);

    Screen _screen;
    LocalAds _ads;
    LocalAnalytics _analytics;
    LocalRemoteConfig _remoteConfig;
    LocalGameServices _games;
    java::BillingClass _billing;
    java::ShareClass _share;
    Services _services{_ads, _analytics, _remoteConfig, _games};
};

}  // namespace services
