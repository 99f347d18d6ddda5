/*
 * Passes the game's requests on to the engine that it owns and brings the sign-in result back to
 * the game. `init` stores two callbacks and starts connecting; `receiveGamecenterUserInfo` or
 * `loginFail` later resumes the director and calls the matching one. Scores and achievements go
 * through the main-thread queue, while the other requests reach the engine directly.
 */
#include "online/services/GameCenterManager.h"

#include <algorithm>

#include "_common/device/PlatformManager.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "online/services/googlePlayEngine.h"

namespace {

/// The most steps that an achievement can have.
constexpr int kMaxAchievementSteps = 10000;

void resumeDirector() {
    if (engine::Director* const director = engine::Director::current()) director->resume();
}

bool isOnline() {
    return PlatformManager::getInstance()->isNetworkAvailable();
}

}  // namespace

GameCenterManager::GameCenterManager() : _pEngine(std::make_unique<googlePlayEngine>(*this)) {}

// Defined here because the header only declares googlePlayEngine, and the unique_ptr needs the
// complete type to delete it.
GameCenterManager::~GameCenterManager() = default;

void GameCenterManager::init(bool snapshots, std::function<void(const std::string&)> onSuccess,
                             std::function<void()> onFailure) {
    // Both are stored before connecting starts, so an answer that comes during that call already
    // finds them.
    _fnLoginSuccess = std::move(onSuccess);
    _fnLoginFailure = std::move(onFailure);
    connectGameCenterFirst(snapshots);
}

void GameCenterManager::connectGameCenterFirst(bool snapshots) {
    _pEngine->connectFirst(snapshots);
}

bool GameCenterManager::isGameCenterLogin() const {
    return _pEngine->isSignedIn();
}

// Stored callbacks are called through a copy, because one may replace itself.

void GameCenterManager::receiveGamecenterUserInfo(const PLAYER_INFO& player) {
    resumeDirector();
    // Done before the callback, which may then rely on the user info having received the player.
    zumbraCommonSvrMgr::getInstance()->userInfo.receiveGamecenterUserInfo(player);
    if (const auto callback = _fnLoginSuccess) callback(player.name);
}

void GameCenterManager::loginFail() {
    resumeDirector();
    if (const auto callback = _fnLoginFailure) callback();
}

void GameCenterManager::uploadScore(const SCORE_INFO& score, const engine::ValueMap*, bool) {
    // The score is captured by copy because the caller's object may be gone when the task runs.
    // The guard skips the task if the manager has gone by then.
    engine::runOnMainThread(_lifetime.guard([this, score] { updateGameCenterScore(score); }));
}

void GameCenterManager::updateGameCenterScore(const SCORE_INFO& score) {
    _pEngine->updateScore(score);
}

void GameCenterManager::getScoreSummary(const std::string& leaderboardId, SummaryCallback callback) {
    _fnScoreSummary = std::move(callback);
    // The stored callback is looked up when the summary arrives. If A and then B are requested
    // before either answers, both summaries go to B's callback.
    _pEngine->getScoreSummary(leaderboardId, [this](const SCORE_SUMMARY& summary) {
        if (const auto latest = _fnScoreSummary) latest(summary);
    });
}

bool GameCenterManager::sendAchievement(ACM_INFO progress) {
    if (progress.id.empty()) return false;
    // Judged before scaling, which rounds down and would lose the exact figures. A total of 0 with
    // a current of 0 counts as complete.
    const bool complete = progress.current >= progress.total;
    progress.current = std::min(progress.current, progress.total);
    if (progress.total > kMaxAchievementSteps) {
        // 19999 of 20000 becomes 9999, so rounding never makes an unfinished achievement look
        // finished. The product is taken in 64 bits, since a current above 214748 would overflow
        // an int. The division is reached only with a total above the limit, so never with zero.
        progress.current =
            static_cast<int>(std::int64_t{progress.current} * kMaxAchievementSteps / progress.total);
    }
    engine::runOnMainThread(_lifetime.guard([this, progress] { _pEngine->updateAchievement(progress); }));
    return complete;
}

void GameCenterManager::showRankingPopup(const std::string& leaderboardId) {
    // Offline or signed out, the request is dropped without any answer to the caller.
    if (isOnline() && isGameCenterLogin()) _pEngine->showLeaderboard(leaderboardId);
}

void GameCenterManager::showAchievementPopup() {
    if (isOnline() && isGameCenterLogin()) _pEngine->showAchievement();
}

void GameCenterManager::QuickMatch(unsigned minPlayers, unsigned maxPlayers, unsigned variant,
                                   std::uint64_t exclusiveBitMask) {
    _pEngine->QuickMatch(minPlayers, maxPlayers, variant, exclusiveBitMask);
}

void GameCenterManager::LeaveGame() {
    _pEngine->LeaveGame();
}

void GameCenterManager::sendPacketTo(const std::string& participantId, std::uint8_t type,
                                     const std::string& text, Completion done) {
    _pEngine->sendPacketTo(participantId, type, text, std::move(done));
}

void GameCenterManager::sendPacket(std::uint8_t type, const std::string& text, Completion done) {
    _pEngine->sendPacket(type, text, done);
}
