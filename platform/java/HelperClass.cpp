#include "java/HelperClass.h"

#include <ctime>
#include <sstream>

#include "engine/core/Clock.h"
#include "java/VirtualMachine.h"

namespace java {
namespace {

float hoursAheadOfUtc() {
    constexpr float kSecondsPerHour = 3600;
    const auto now = static_cast<std::time_t>(engine::Clock::wallTime());
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<float>(local.tm_gmtoff) / kSecondsPerHour;
}

}  // namespace

template <class... Parameters>
void HelperClass::defineRequest(const char* name) {
    _machine.define(kName, name, [this, name](Parameters... arguments) {
        std::ostringstream request;
        request << name;
        ((request << ' ' << arguments), ...);
        const std::scoped_lock lock(_requestsMutex);
        _requests.push_back(request.str());
    });
}

HelperClass::HelperClass(VirtualMachine& machine, DeviceProfile profile)
    : _machine(machine), _profile(std::move(profile)) {
    defineFacts();
    defineNetwork();
    _machine.define(kName, "setPortraitOnDevice", [this](bool portrait) { _portrait = portrait; });
    _machine.define(kName, "getPortraitOnDevice", [this] { return _portrait.load(); });

    defineRequest<bool>("setKeepScreenOn");
    defineRequest<std::string>("openIntent");
    defineRequest<int>("playVibration");
    defineRequest<int>("setBadgeIconCount");
    defineRequest<int, std::string, std::string, int, int>("setLocalNotification");
    defineRequest<int, std::string, std::string, int, int>("clearLocalNotification");
    defineRequest<>("clearAllLocalNotification");
    defineRequest<>("runSystemGC");
    defineRequest<>("initGDPR");
}

HelperClass::~HelperClass() {
    _machine.removeClass(kName);
}

void HelperClass::setNetworkAvailable(bool available) {
    const bool changed = _networkAvailable.exchange(available) != available;
    if (changed && _reportsNetwork) _machine.callNative(kName, "nativeChangedNetworkState");
}

void HelperClass::reportStorage(const std::string& internalFolder, const std::string& externalFolder) {
    _machine.callNative(kName, "nativeSetInternalPath", internalFolder);
    _machine.callNative(kName, "nativeSetExternalPath", externalFolder);
}

std::vector<std::string> HelperClass::requests() const {
    const std::scoped_lock lock(_requestsMutex);
    return _requests;
}

void HelperClass::defineFacts() {
    _machine.define(kName, "getDeviceLanguageCode", [this] { return _profile.language; });
    _machine.define(kName, "getDeviceCountryCode", [this] { return _profile.country; });
    _machine.define(kName, "getDeviceModel", [this] { return _profile.model; });
    _machine.define(kName, "getDeviceOSVersion", [this] { return _profile.osVersion; });
    _machine.define(kName, "getDeviceTimeZone", hoursAheadOfUtc);
    _machine.define(kName, "getAppDisplayName", [this] { return _profile.appName; });
    _machine.define(kName, "getAppVersion", [this] { return _profile.appVersion; });
    _machine.define(kName, "getAppBundleID", [this] { return _profile.packageId; });
    _machine.define(kName, "isAppInstalled",
                    [this](const std::string& id) { return id == _profile.packageId; });
    _machine.define(kName, "getHttpUserAgent", [this] {
        return _profile.appName + '/' + _profile.appVersion + " (" + _profile.model + ')';
    });
    // The hardware address identifies a person's machine and stays private.
    _machine.define(kName, "getMacAddress", [] { return std::string(); });
}

void HelperClass::defineNetwork() {
    _machine.define(kName, "isNetworkAvailable", [this] { return _networkAvailable.load(); });
    _machine.define(kName, "isNetworkReachability3G", [] { return false; });
    _machine.define(kName, "registNetworkStateReceiver", [this] { _reportsNetwork = true; });
    _machine.define(kName, "unregistNetworkStateReceiver", [this] { _reportsNetwork = false; });
}

}  // namespace java
