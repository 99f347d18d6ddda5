#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "_common/Singleton.h"
#include "_common/device/PlatformView.h"

namespace engine {
class Sprite;
}

/// The door to the device and the application's Java side. When a Java method is missing, its
/// operation does nothing and answers false, zero or an empty text unless it says otherwise.
/// The layers above provide the view, the web and the pictures that some operations need.
/// Main thread only, except where noted.
class PlatformManager : public Singleton<PlatformManager> {
public:
    using Callback = std::function<void()>;
    using AlertHook = std::function<void(const std::string& message, Callback onOk)>;
    /// Fetches a web page, blocking; nothing when the request fails.
    using PageFetcher = std::function<std::optional<std::string>(const std::string& url)>;
    using PictureMaker = std::function<engine::Sprite*()>;

    /// The Java class that answers.
    static constexpr const char* kHelperClass = "com/zumbra/zumbraSDK/KarvelHelperEx";

    PlatformManager();

    // Identity. Any thread.

    std::string getAppEncKey() const;
    /// The id of this installation, made and stored on first use.
    std::string getInstalledUID();
    /// The device passphrase.
    std::string getInstalledEncID() { return getAppEncKey() + getInstalledUID(); }

    // Device and application.

    /// "en" when the device does not say.
    std::string getDeviceCountryCode() const;
    std::string getDeviceLanguageCode() const;
    /// Hours ahead of UTC.
    float getDeviceTimeZone() const;
    std::string getDeviceModel() const;
    std::string getDeviceOSVersion() const;
    std::string getDeviceOSName() const { return "android"; }
    std::string getDeviceOSNameCode() const { return "A"; }
    std::string getMacAddress() const;
    std::string getDeviceUDID() const { return getMacAddress(); }
    bool isIPad() const { return false; }
    bool isRetinaDevice() const { return false; }

    /// "1.0" when the method is missing.
    std::string getAppVersion() const;
    std::string getAppDisplayName() const;
    std::string getAppBundleID() const;
    std::string getHttpUserAgent();
    bool isAppInstalled(const std::string& packageName) const;
    bool chkAppInstallAndAddMyAppID(const std::string&) const { return false; }
    void clearAppInstallAppD() const {}

    /// Any thread.
    void setApkExpansionFilePath(std::string path);
    std::string getApkExpansionFilePath() const;

    // Screen.

    void setKeepScreenOn(bool keepOn) const;
    void setPortraitOnDevice(bool portrait);
    /// The orientation in which the view is laid out.
    bool isPortraitOnDevice() const { return _bPortrait; }
    /// The orientation that the device reports.
    bool getPortraitOnDevice() const;
    bool getLandscapeOnDevice() const { return !getPortraitOnDevice(); }
    void setOrientationPortraitEventListener(std::function<void(bool portrait)> listener);
    void clearOrientationPortraitEventListener() { _orientationListener = nullptr; }

    // The engine's view.

    void setView(std::unique_ptr<PlatformView> view) { _pView = std::move(view); }
    /// Chooses the design size for the screen's shape, from `base` up to `max`.
    void initGLViewSizDynamic(ViewSize base, ViewSize max);
    /// Lays the view out in the stored orientation, whatever is passed, and tells the listener.
    void performDeviceOrientation(bool portrait);
    void setPortraitOnDeviceAndViewReset(bool portrait);
    /// Saves the screen as "capture.png" in the document folder and reports in a later task.
    void captureScreen(std::function<void(bool ok, const std::string& path)> done) const;
    /// Whether the system is old (level 3) or the screen small (level 2); otherwise `level` is left alone.
    bool isLowLevelDevice(int& level) const;
    /// Provides the splash picture that `getLauncherImage` answers.
    void setLauncherImageMaker(PictureMaker maker) { _fnLauncherImage = std::move(maker); }
    /// The splash picture, or null when none is provided.
    engine::Sprite* getLauncherImage() const { return _fnLauncherImage ? _fnLauncherImage() : nullptr; }

    // Network.

    bool isNetworkAvailable() const;
    bool isNetworkReachability3G() const;
    void setNetworkChangedCallback(Callback callback);
    void removeNetworkChangedCallback();
    void performChangedNetworkState() const;
    /// Has performChangedNetworkState() run on the main thread. Any thread.
    static void onNetworkStatusChanged();

    // Links.

    void runURL(const std::string& url) const;
    /// Opens an application's store page, or for an empty id the publisher's.
    void runAppStore(const std::string& appId) const;
    void sendReviewApp() const;
    void sendAppUpdate() const { sendReviewApp(); }
    void setPageFetcher(PageFetcher fetcher) { _fnFetchPage = std::move(fetcher); }
    /// The icon address on the store's web page of an application, or empty. Blocks for the request.
    std::string getAppIconUrl(const std::string& appId) const;

    // Other services.

    void playVibration(int milliseconds) const;
    void setBadgeIconCount(int count) const;
    /// The last two numbers go to the Java side as they are.
    void setLocalNotification(int id, const std::string& text, int first, int second) const;
    void clearLocalNotification(int id, const std::string& text, int first, int second) const;
    void clearAllLocalNotification() const;
    void runSystemGC() const;

    // Hooks that the game installs.

    void setAlertHook(AlertHook hook) { _alertHook = std::move(hook); }
    /// Shows a message through the alert hook; false when there is none.
    bool showAlert(const std::string& message, Callback onOk = {}) const;
    void setTelCallingEvent(Callback hook) { _telCallingHook = std::move(hook); }

private:
    /// False when there is no view.
    bool layOutView() const;

    std::unique_ptr<PlatformView> _pView;
    PageFetcher _fnFetchPage;
    PictureMaker _fnLauncherImage;
    // Both as they are in portrait.
    ViewSize _sFrameSize;
    ViewSize _sDesignSize;
    bool _bPortrait = true;
    std::function<void(bool)> _orientationListener;
    std::string _strHttpUserAgent;
    AlertHook _alertHook;
    Callback _networkChangedCallback;
    Callback _telCallingHook;

    mutable std::mutex _mutex;  ///< Guards the two below.
    std::string _strInstalledUID;
    bool _bInstalledUIDStored = false;
    std::string _strExpansionFilePath;
};
