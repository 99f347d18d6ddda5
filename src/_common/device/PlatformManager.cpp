#include "_common/device/PlatformManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "_common/AppSettings.h"
#include "_common/crypto/Cipher.h"
#include "_common/storage/PathManager.h"
#include "_common/storage/SaveFile.h"
#include "_common/storage/SaveFileNames.h"
#include "_common/text/StrUtil.h"
#include "_common/text/UrlText.h"
#include "_common/time/TimeText.h"
#include "engine/core/Files.h"
#include "engine/core/Jni.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/StoredSettings.h"

namespace {

constexpr std::string_view kInstallIdKey = "saved.user.key";
constexpr const char* kFallbackCode = "en";

template <class... Arguments>
void tell(const char* method, const Arguments&... arguments) {
    engine::jni::callStatic(PlatformManager::kHelperClass, method, arguments...);
}

template <class Result, class... Arguments>
Result ask(const char* method, const Arguments&... arguments) {
    return engine::jni::callStatic<Result>(PlatformManager::kHelperClass, method, arguments...)
        .value_or(Result());
}

std::string askCode(const char* method) {
    const auto code = ask<std::string>(method);
    return code.empty() ? kFallbackCode : code;
}

std::string makeInstallId() {
    constexpr int kRandomRange = 100'000;
    constexpr double kMicrosecondsPerSecond = 1e6;
    double seconds = 0;
    const double fraction = std::modf(__getCurrentTick(), &seconds);
    return StrUtil::format("%.0f.%d.%05d", seconds, static_cast<int>(fraction * kMicrosecondsPerSecond),
                           engine::Random::below(kRandomRange));
}

std::string loadOrCreateInstallId(const std::string& appKey) {
    engine::StoredSettings& settings = engine::StoredSettings::instance();
    const std::string key = AESEncryptWithPassphrase(kInstallIdKey, appKey);
    if (const std::string stored = settings.get(key); !stored.empty()) return AESDecrypt(stored, appKey);

    std::string id = makeInstallId();
    settings.set(key, AESEncryptWithPassphrase(id, appKey));
    return id;
}

/// Whether a save file of the profile is enciphered with the id. A copy kept as ".bad" or a draft beside
/// it does not count: the profile is not read from those.
bool readsKeptFiles(std::string_view id) {
    return std::ranges::any_of(saveFileNames::kAll, [&](const char* name) {
        return SaveFile(name, SaveFile::Layout::Bare, engine::files::kReadLimit).isReadableWith(id);
    });
}

/// Only the install id enciphers what is kept elsewhere. Of two settings files, one may be another
/// install's, whose id reads nothing here.
engine::StoredSettings::Use installIdUse(std::string_view key, std::string_view value) {
    using enum engine::StoredSettings::Use;
    const std::string& appKey = AppSettings::get().appEncKey;
    if (key != AESEncryptWithPassphrase(kInstallIdKey, appKey)) return Free;
    return readsKeptFiles(AESDecrypt(value, appKey)) ? InUse : Unused;
}

}  // namespace

PlatformManager::PlatformManager() {
    srand48(static_cast<long>(__getCurrentSecs()));
    // Before anything reads the stored settings, which the id itself is the first to do.
    engine::StoredSettings::instance().setInUse(installIdUse);
}

std::string PlatformManager::getAppEncKey() const {
    return AppSettings::get().appEncKey;
}

std::string PlatformManager::getInstalledUID() {
    const std::scoped_lock guard(_mutex);
    if (_strInstalledUID.empty()) _strInstalledUID = loadOrCreateInstallId(getAppEncKey());
    // Tried until it succeeds: nothing that is enciphered with the id can be read again without it.
    if (!_bInstalledUIDStored) _bInstalledUIDStored = engine::StoredSettings::instance().flush();
    return _strInstalledUID;
}

std::string PlatformManager::getDeviceCountryCode() const {
    return askCode("getDeviceCountryCode");
}

std::string PlatformManager::getDeviceLanguageCode() const {
    return askCode("getDeviceLanguageCode");
}

float PlatformManager::getDeviceTimeZone() const {
    return ask<float>("getDeviceTimeZone");
}

std::string PlatformManager::getDeviceModel() const {
    return ask<std::string>("getDeviceModel");
}

std::string PlatformManager::getDeviceOSVersion() const {
    return ask<std::string>("getDeviceOSVersion");
}

std::string PlatformManager::getMacAddress() const {
    return ask<std::string>("getMacAddress");
}

std::string PlatformManager::getAppVersion() const {
    return engine::jni::callStatic<std::string>(kHelperClass, "getAppVersion").value_or("1.0");
}

std::string PlatformManager::getAppDisplayName() const {
    return ask<std::string>("getAppDisplayName");
}

std::string PlatformManager::getAppBundleID() const {
    return ask<std::string>("getAppBundleID");
}

std::string PlatformManager::getHttpUserAgent() {
    if (_strHttpUserAgent.empty()) _strHttpUserAgent = ask<std::string>("getHttpUserAgent");
    return _strHttpUserAgent;
}

bool PlatformManager::isAppInstalled(const std::string& packageName) const {
    return ask<bool>("isAppInstalled", packageName);
}

void PlatformManager::setApkExpansionFilePath(std::string path) {
    const std::scoped_lock guard(_mutex);
    _strExpansionFilePath = std::move(path);
}

std::string PlatformManager::getApkExpansionFilePath() const {
    const std::scoped_lock guard(_mutex);
    return _strExpansionFilePath;
}

void PlatformManager::setKeepScreenOn(bool keepOn) const {
    tell("setKeepScreenOn", keepOn);
}

void PlatformManager::setPortraitOnDevice(bool portrait) {
    _bPortrait = portrait;
    tell("setPortraitOnDevice", portrait);
}

bool PlatformManager::getPortraitOnDevice() const {
    return ask<bool>("getPortraitOnDevice");
}

void PlatformManager::setOrientationPortraitEventListener(std::function<void(bool)> listener) {
    _orientationListener = std::move(listener);
}

bool PlatformManager::isNetworkAvailable() const {
    return ask<bool>("isNetworkAvailable");
}

bool PlatformManager::isNetworkReachability3G() const {
    return ask<bool>("isNetworkReachability3G");
}

void PlatformManager::setNetworkChangedCallback(Callback callback) {
    _networkChangedCallback = std::move(callback);
    tell("registNetworkStateReceiver");
}

void PlatformManager::removeNetworkChangedCallback() {
    _networkChangedCallback = nullptr;
    tell("unregistNetworkStateReceiver");
}

void PlatformManager::performChangedNetworkState() const {
    // A copy, because the callback may remove itself.
    if (const Callback callback = _networkChangedCallback) callback();
}

void PlatformManager::onNetworkStatusChanged() {
    engine::runOnMainThread([] { getInstance()->performChangedNetworkState(); });
}

void PlatformManager::runURL(const std::string& url) const {
    tell("openIntent", url);
}

void PlatformManager::runAppStore(const std::string& appId) const {
    runURL(appId.empty() ? "market://search?q=pub:" + URLencode(AppSettings::get().publisherName)
                         : "market://details?id=" + URLencode(appId));
}

void PlatformManager::sendReviewApp() const {
    runAppStore(AppSettings::get().packageId);
}

void PlatformManager::playVibration(int milliseconds) const {
    tell("playVibration", milliseconds);
}

void PlatformManager::setBadgeIconCount(int count) const {
    tell("setBadgeIconCount", count);
}

void PlatformManager::setLocalNotification(int id, const std::string& text, int first, int second) const {
    tell("setLocalNotification", id, getAppDisplayName(), text, first, second);
}

void PlatformManager::clearLocalNotification(int id, const std::string& text, int first, int second) const {
    tell("clearLocalNotification", id, getAppDisplayName(), text, first, second);
}

void PlatformManager::clearAllLocalNotification() const {
    tell("clearAllLocalNotification");
}

void PlatformManager::runSystemGC() const {
    tell("runSystemGC");
}

bool PlatformManager::showAlert(const std::string& message, Callback onOk) const {
    if (_alertHook) _alertHook(message, std::move(onOk));
    return _alertHook != nullptr;
}
