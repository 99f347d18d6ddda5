// Start-up, analytics and remote configuration.

#include "online/services/firebaseManager.h"

#include "_common/device/PlatformManager.h"
#include "_common/text/StrUtil.h"
#include "engine/core/Jni.h"
#include "online/services/MainThread.h"
#include "services/Services.h"

namespace {

constexpr std::chrono::milliseconds kSessionTimeout{5000};
// With zero, fetched values count as outdated at once, so a new fetch does not settle for them.
constexpr std::chrono::seconds kConfigCacheExpiry{0};

// Gives an empty value on a device without the services, so the getters below need no check of
// their own.
engine::Value remoteValue(const std::string& key) {
    return services::current() ? services::current()->remoteConfig.value(key) : engine::Value();
}

}  // namespace

void firebaseManager::firstInit() {
    // Comes before the check, so consent is asked for even where the services are absent.
    initGDPR();
    if (!services::current()) return;
    _bStarted = true;
    initRC();
    initAdmob();
    initAnalytics();
    initFCM();
}

void firebaseManager::initRC() {
    services::current()->remoteConfig.start();
}

void firebaseManager::initGDPR() {
    engine::jni::callStatic(PlatformManager::kHelperClass, "initGDPR");
}

void firebaseManager::initAnalytics() {
    services::Analytics& analytics = services::current()->analytics;
    analytics.setCollecting(true);
    analytics.setSessionTimeout(kSessionTimeout);
}

void firebaseManager::setScreenForAnalytics(const std::string& screenName, const std::string& screenClass) {
    // The flag is set only once firstInit has found the services, so it also guards the pointer.
    if (_bStarted) services::current()->analytics.reportScreen(screenName, screenClass);
}

void firebaseManager::setRCValueDefault(const std::vector<std::pair<std::string, engine::Value>>& defaults,
                                        Completion done) {
    // There is one slot: a newer request replaces the completion of one still under way.
    _fnRCCompletion = std::move(done);
    if (!services::current()) return;
    services::RemoteConfig& config = services::current()->remoteConfig;
    config.setDefaults({defaults.begin(), defaults.end()});
    config.fetch(kConfigCacheExpiry, onMainThread(_lifetime, [this, &config](bool ok) {
                     if (!ok) return;
                     // Activation comes first, so that the completion already reads the fetched
                     // values.
                     config.activate();
                     // The slot is emptied before the call, so the completion runs once and may
                     // itself start another request.
                     if (const Completion completion = std::exchange(_fnRCCompletion, {})) completion(true);
                 }));
}

std::string firebaseManager::getRCValueString(const std::string& key) const {
    return remoteValue(key).asString();
}

std::int64_t firebaseManager::getRCValueInt64(const std::string& key) const {
    return StrUtil::toInt64(getRCValueString(key));
}

bool firebaseManager::getRCValueBool(const std::string& key) const {
    return remoteValue(key).asBool();
}
