// The operations of PlatformManager that lay out, measure and capture the engine's view.

#include <algorithm>
#include <cstdlib>

#include "_common/device/HelperNatives.h"
#include "_common/device/PlatformManager.h"
#include "_common/storage/PathManager.h"
#include "engine/core/Scheduler.h"

namespace {

constexpr int kNewestOldSystem = 9;
constexpr float kWidestSmallScreen = 400;
constexpr int kLevelSmallScreen = 2;
constexpr int kLevelOldSystem = 3;

/// Between portrait and the given orientation, either way.
ViewSize oriented(ViewSize size, bool portrait) {
    return portrait ? size : ViewSize{size.height, size.width};
}

ViewSize designSizeFor(ViewSize frame, ViewSize base, ViewSize max) {
    const auto [shorter, longer] = std::minmax(frame.width, frame.height);
    if (longer / shorter > base.height / base.width) {
        return {base.width, std::min(frame.height * base.width / frame.width, max.height)};
    }
    const float width = std::min(shorter * base.height / longer, max.width);
    return {width, frame.height * width / frame.width};
}

}  // namespace

void PlatformManager::initGLViewSizDynamic(ViewSize base, ViewSize max) {
    if (!_pView || !_pView->exists()) return;
    _sFrameSize = oriented(_pView->frameSize(), _bPortrait);
    _sDesignSize = designSizeFor(_sFrameSize, base, max);
    _pView->setDesignSize(oriented(_sDesignSize, _bPortrait));
}

bool PlatformManager::layOutView() const {
    if (!_pView || !_pView->exists() || _sDesignSize.isEmpty()) return false;
    const auto [shorter, longer] = std::minmax(_sFrameSize.width, _sFrameSize.height);
    _pView->setFrameSize(oriented({shorter, longer}, _bPortrait));
    _pView->setDesignSize(oriented(_sDesignSize, _bPortrait));
    return true;
}

void PlatformManager::performDeviceOrientation(bool) {
    if (layOutView() && _orientationListener) _orientationListener(_bPortrait);
}

void PlatformManager::setPortraitOnDeviceAndViewReset(bool portrait) {
    setPortraitOnDevice(portrait);
    layOutView();
}

void PlatformManager::captureScreen(std::function<void(bool, const std::string&)> done) const {
    const std::string path = PathManager::getInstance()->getDocumentPath() + "capture.png";
    const bool ok = _pView && _pView->exists() && _pView->capture(path);
    if (done) engine::runOnMainThread([done = std::move(done), ok, path] { done(ok, path); });
}

bool PlatformManager::isLowLevelDevice(int& level) const {
    if (std::atoi(getDeviceOSVersion().c_str()) <= kNewestOldSystem) {
        level = kLevelOldSystem;
        return true;
    }
    if (_pView && _pView->exists() && _pView->frameSize().width <= kWidestSmallScreen) {
        level = kLevelSmallScreen;
        return true;
    }
    return false;
}

void Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativePerformDeviceOrientation(JNIEnv*, jclass,
                                                                             jboolean portrait) {
    engine::runOnMainThread(
        [portrait] { PlatformManager::getInstance()->performDeviceOrientation(portrait); });
}
