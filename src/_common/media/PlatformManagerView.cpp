#include <algorithm>
#include <cstdlib>

#include "_common/device/HelperNatives.h"
#include "_common/device/PlatformManager.h"
#include "_common/storage/PathManager.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

using engine::Director;
using engine::Size;

namespace {

constexpr int kNewestOldSystem = 9;
constexpr float kWidestSmallScreen = 400;
constexpr int kLevelSmallScreen = 2;
constexpr int kLevelOldSystem = 3;

/// Between portrait and the given orientation, either way.
Size oriented(Size size, bool portrait) {
    return portrait ? size : Size(size.height, size.width);
}

Size designSizeFor(Size frame, Size base, Size max) {
    const auto [shorter, longer] = std::minmax(frame.width, frame.height);
    if (longer / shorter > base.height / base.width) {
        return {base.width, std::min(frame.height * base.width / frame.width, max.height)};
    }
    const float width = std::min(shorter * base.height / longer, max.width);
    return {width, frame.height * width / frame.width};
}

}  // namespace

void PlatformManager::initGLViewSizDynamic(Size base, Size max) {
    engine::View& view = engine::director().view();
    _sFrameSize = oriented(view.frameSize(), _bPortrait);
    _sDesignSize = designSizeFor(_sFrameSize, base, max);
    view.setDesignSize(oriented(_sDesignSize, _bPortrait));
}

bool PlatformManager::layOutView() const {
    if (!Director::current() || _sDesignSize.isEmpty()) return false;
    const auto [shorter, longer] = std::minmax(_sFrameSize.width, _sFrameSize.height);
    engine::View& view = engine::director().view();
    view.setFrameSize(oriented({shorter, longer}, _bPortrait));
    view.setDesignSize(oriented(_sDesignSize, _bPortrait));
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
    Director& director = engine::director();
    director.pictures().removeTexture(path);
    const bool ok = director.capture().save(path);
    if (done) engine::runOnMainThread([done = std::move(done), ok, path] { done(ok, path); });
}

bool PlatformManager::isLowLevelDevice(int& level) const {
    if (std::atoi(getDeviceOSVersion().c_str()) <= kNewestOldSystem) {
        level = kLevelOldSystem;
        return true;
    }
    if (engine::director().view().frameSize().width <= kWidestSmallScreen) {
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
