/*
 * Runs the whole game inside a test, with local services and, on request, a server in the same
 * process. Services are made first, then the driver, then the game, and quit() ends with the
 * services because the game may use them to the last. Without startServer() the settings point at
 * a closed port. tapFrame(), tapText(), choose() and goBack() let the entrance animation pass,
 * while tapKey() returns at once.
 */
#include "support/game/GameTest.h"

#include <algorithm>

#include "_common/localization/LocalizeManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "game/LibraryEntry.h"
#include "game/Navigation.h"
#include "game/startup/mainScene.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "server/Server.h"

namespace {

/// Reserved, so that a server which happens to run on this machine is never reached.
constexpr int kClosedPort = 1;
constexpr double kMenuAnimationSeconds = 1.0;
/// Longer than any page, popup or scene takes to come in.
constexpr double kEntranceSeconds = 0.4;

}  // namespace

GameTest::GameTest() {
    AppSettings::get().apiPort = kClosedPort;
    AppSettings::get().roomPort = kClosedPort;
    // Effects are kept by file name, but of the music only whether it is playing.
    engine::Audio::instance().setListener([this](const engine::AudioEvent& event) {
        using enum engine::AudioEvent::Kind;
        if (event.kind == PlayEffect) _sounds.push_back(event.file);
        if (event.kind == PlayMusic || event.kind == ResumeMusic) _musicPlaying = true;
        if (event.kind == PauseMusic || event.kind == StopMusic) _musicPlaying = false;
    });
}

GameTest::~GameTest() {
    // The game and its services must be gone before the base class takes down the Java side and
    // the folders.
    quit();
    engine::Audio::instance().setListener({});
}

void GameTest::prepareServices() {
    // Services that a test has already prepared are kept, so launch() does not replace them.
    if (!services)
        services.emplace(javaVm, services::LocalServices::Options{
                                     .translate = [](const std::string& key) { return localized(key); },
                                     .lobby = writable.path()});
}

void GameTest::launch(engine::Size window) {
    _window = window;
    prepareServices();
    loadLibrary(javaVm);
    driver.emplace(window);
    driver->launch(_game.emplace());
}

void GameTest::start(engine::Size window) {
    prepareServices();
    // The account is made before the launch, so the game finds it when it starts.
    services->games().createAccount();
    launch(window);
    gameManager().FirstShowHelpPopup = true;
    waitForMenu();
}

void GameTest::waitForMenu() {
    // The menu counts as ready when its scene is on stage and no scene change is running. A failed
    // assertion leaves only this function, not the test.
    ASSERT_TRUE(driver->advanceUntil([this] {
        services->settle();
        return mainScene::_this && mainScene::_this->isOnStage() && !driver->director().isChangingScene();
    }));
    advance(kMenuAnimationSeconds);
}

void GameTest::quit() {
    driver.reset();
    _game.reset();
    services.reset();
    restartProcess();
    engine::Clock::drive();
}

void GameTest::restart() {
    // The writable folder stays, and so does a server from startServer(), as quit() touches
    // neither.
    quit();
    start(_window);
}

void GameTest::startServer(std::optional<server::CertificateFiles> certificate) {
    // Port 0 lets the system choose free ports, so the real ones are copied into the settings
    // afterwards.
    _server = std::make_unique<server::Server>(server::ServerOptions{
        .dataDir = _serverData.path(), .apiPort = 0, .roomPort = 0, .certificate = std::move(certificate)});
    AppSettings& settings = AppSettings::get();
    settings.apiPort = _server->apiPort();
    settings.roomPort = _server->roomPort();
    settings.caFile = _server->certificateFile();
}

void GameTest::stopServer() {
    _server.reset();
}

void GameTest::selectLanguage(const std::string& code) {
    gameManager().selectUserLanguage(code);
    showMainMenu();
    waitForMenu();
}

void GameTest::advance(double seconds) {
    constexpr double kSlice = 0.1;
    // advance(0.25) goes in steps of 0.1, 0.1 and 0.05, with the services settled before each. Ten
    // steps of 0.1 taken from 1.0 leave a tiny rest through rounding, and the 1e-9 limit keeps
    // that from costing another step.
    do {
        services->settle();
        driver->advance(std::min(seconds, kSlice));
        seconds -= kSlice;
    } while (seconds > 1e-9);
}

void GameTest::tapKey(std::string_view key) {
    driver->tapText(localized(key));
}

bool GameTest::seesKey(std::string_view key) const {
    return driver->sees(localized(key));
}

void GameTest::settle() {
    advance(kEntranceSeconds);
}

void GameTest::tapFrame(std::string_view frameName) {
    driver->tapFrame(frameName);
    settle();
}

void GameTest::tapText(std::string_view text) {
    driver->tapText(text);
    settle();
}

void GameTest::choose(std::string_view key) {
    tapText(localized(key));
}

void GameTest::goBack() {
    driver->back();
    settle();
}

void GameTest::makeAdvertisementsDue() {
    _appInfoData& limits = zumbraCommonSvrMgr::getInstance()->appInfo;
    limits._nFullAdsSkipMinutes = limits._nAdsCheckMinutes = limits._nAdsCheckCnt = limits._nAdsSubCheckCnt =
        0;
}

bool GameTest::heard(const std::string& name) {
    // Effects are played from the main thread's queue.
    runPosted();
    // heard("click") looks for "sound/click.wav" among the effects since the last clearSounds().
    return std::ranges::count(_sounds, "sound/" + name + ".wav") > 0;
}

void GameTest::clearSounds() {
    // Effects still in the queue belong to the time before, so they are played first and then
    // forgotten.
    runPosted();
    _sounds.clear();
}
