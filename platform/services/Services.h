#pragma once

#include "services/Ads.h"
#include "services/Analytics.h"
#include "services/GameServices.h"
#include "services/RemoteConfig.h"

/// The outside services of a device. They are called on the main thread and answer on threads of their own.
namespace services {

struct Services {
    Ads& ads;
    Analytics& analytics;
    RemoteConfig& remoteConfig;
    GameServices& games;
};

/// What the host has installed; null on a device without services. Any thread.
Services* current();
void install(Services* services);

}  // namespace services
