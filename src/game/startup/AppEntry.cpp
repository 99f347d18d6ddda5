#include "game/startup/AppEntry.h"

#include <memory>

#include "_common/AppSettings.h"
#include "_common/device/PlatformManager.h"
#include "_common/media/EngineView.h"
#include "_common/media/GLProgramManager.h"
#include "_common/media/SoundManager.h"
#include "_common/network/PageFetch.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Trust.h"
#include "engine/scene/Director.h"
#include "game/GameManager.h"
#include "game/scene/gameScene.h"
#include "game/startup/introScene.h"
#include "online/app/appCustomizeInfo.h"
#include "online/match/gameCenterMpSvr.h"
#include "online/services/firebaseManager.h"

namespace {

constexpr ViewSize kDesignSize{640, 960};
constexpr ViewSize kLargestDesignSize{640, 2048};
constexpr float kFrameInterval = 1.0f / 60;

/// Gives the platform bridge what the layers above it have: the view and the web.
void providePlatformServices() {
    PlatformManager& platform = *PlatformManager::getInstance();
    platform.setView(std::make_unique<EngineView>());
    platform.setPageFetcher(fetchPage);
}

/// Drops what is queued for, or kept by, the main thread.
void dropPendingWork() {
    engine::Scheduler::main().clear();
    engine::drainReleasePool();
}

}  // namespace

AppEntry::AppEntry() {
    _pInstance = this;
    firebaseManager::getInstance();
}

AppEntry::~AppEntry() {
    _pInstance = nullptr;
}

engine::SurfaceFormat AppEntry::initGLContextAttrs() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool AppEntry::applicationDidFinishLaunching() {
    engine::log(engine::LogLevel::Debug, "kivo", "starting");
    engine::setTrustedCaFile(AppSettings::get().caFile);
    engine::director().setFrameInterval(kFrameInterval);
    providePlatformServices();
    PlatformManager::getInstance()->initGLViewSizDynamic(kDesignSize, kLargestDesignSize);
    engine::Scene* const intro = introScene::createScene();
    PlatformManager::getInstance()->setTelCallingEvent(appCustomizeInfo::onApplicationDidEnterBackground);
    engine::director().show(intro);
    return true;
}

void AppEntry::applicationDidEnterBackground() {
    appCustomizeInfo::onApplicationDidEnterBackground();
    engine::director().pause();
    SoundManager::getInstance()->pause();
    GLProgramManager::getInstance()->releaseAll();

    // A room of the game services does not outlast the background; one of the room server does.
    if (gameScene::_this && gameManager()._nGameType == TGAME_ONLINE &&
        !gameCenterMpSvr::getInstance()->_bUseRoomSvr) {
        gameScene::_this->disconnected();
        gameCenterMpSvr::getInstance()->LeaveGame();
    }
}

void AppEntry::applicationWillEnterForeground() {
    engine::director().resume();
    engine::runOnMainThread([] {
        SoundManager::getInstance()->resume();
        appCustomizeInfo::onApplicationWillEnterForeground();
    });
}

void AppEntry::onShutdown() {
    engine::HttpClient::main().cancelAll();
    // Before, because pending work may need the managers as it goes; after, because their threads can post
    // until they are joined.
    dropPendingWork();
    destroySingletons();
    dropPendingWork();
}
