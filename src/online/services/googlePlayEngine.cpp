// Sign-in, leaderboards, achievements and snapshots.

#include "online/services/googlePlayEngine.h"

#include <utility>

#include "_common/storage/ZumbraUserDefaultManager.h"
#include "online/services/GameCenterManager.h"
#include "online/services/MainThread.h"
#include "services/Services.h"

namespace {

constexpr const char* kSignInOfferedKey = "gamecenter.login_try";
constexpr unsigned kMaxSnapshots = 3;

}  // namespace

googlePlayEngine::~googlePlayEngine() {
    // The room was given this object as its listener, so it has to be left before the object goes.
    LeaveGame();
}

services::GameServices* googlePlayEngine::session() const {
    return _bConnected && services::current() ? &services::current()->games : nullptr;
}

services::GameServices* googlePlayEngine::signedIn() const {
    services::GameServices* const games = session();
    return games && games->isAuthorized() ? games : nullptr;
}

PLAYER_INFO googlePlayEngine::infoOf(const services::Player& player) {
    return {.id = player.id, .name = player.name, .imgUrl = player.iconUrl};
}

services::Done googlePlayEngine::answering(Completion done) const {
    // Lets callers pass an empty completion, which would throw if it were called.
    return onMainThread(_lifetime, [done = std::move(done)](bool ok) {
        if (done) done(ok);
    });
}

bool googlePlayEngine::connectFirst(bool snapshots) {
    // A repeated call reports failure even if the first one signed the player in.
    if (_bConnected || !services::current()) {
        _owner.loginFail();
        return false;
    }
    // Has to be set before session() is used, which returns null until then.
    _bConnected = true;
    session()->connect(
        {snapshots, onMainThread(_lifetime, std::bind_front(&googlePlayEngine::onAuthFinished, this))});
    return true;
}

void googlePlayEngine::onAuthFinished(services::AuthOperation operation, services::AuthStatus status) {
    if (status == services::AuthStatus::Valid) return onSignedIn();
    // Failures of other operations, such as signing out, are not reported as a failed login.
    if (operation != services::AuthOperation::SignIn) return;
    // The sign-in screen is offered only for NotAuthorized. While it is showing, no failure is
    // reported; if the player then declines, the stored flag makes offerSignIn answer false and
    // loginFail follows.
    if (status != services::AuthStatus::NotAuthorized || !offerSignIn()) _owner.loginFail();
}

void googlePlayEngine::onSignedIn() {
    session()->fetchPlayer(onMainThread(_lifetime, [this](const std::optional<services::Player>& player) {
        if (player) _owner.receiveGamecenterUserInfo(infoOf(*player));
    }));
    // Runs the action that waited for the sign-in, without waiting for the player's details. The
    // slot is emptied first, so a later sign-in does not repeat it.
    if (const auto action = std::exchange(_fnPending, {})) action();
}

bool googlePlayEngine::offerSignIn() {
    if (ZumbraUserDefaultManager::getBoolForKey(kSignInOfferedKey, false) || isSignedIn()) return false;
    session()->showSignIn();
    ZumbraUserDefaultManager::setBoolForKey(kSignInOfferedKey, true);
    // Flushed at once, so the offer is remembered even if the game is closed from the sign-in
    // screen.
    ZumbraUserDefaultManager::flush();
    return true;
}

void googlePlayEngine::runSignedIn(std::function<void()> action) {
    if (!session()) return;
    if (isSignedIn()) return action();
    // Holds one action: a second request before the sign-in succeeds replaces the first.
    _fnPending = std::move(action);
    session()->showSignIn();
}

void googlePlayEngine::showLeaderboard(const std::string& leaderboardId) {
    // Copies the id, since the action may run long after the caller's string is gone.
    runSignedIn([this, leaderboardId] { session()->showLeaderboard(leaderboardId); });
}

void googlePlayEngine::showAchievement() {
    runSignedIn([this] { session()->showAchievements(); });
}

void googlePlayEngine::updateScore(const SCORE_INFO& score) {
    if (!isSignedIn()) return;
    session()->submitScore(score.leaderboardId, score.score,
                           score.metadata.empty() ? std::nullopt : std::optional(score.metadata));
}

void googlePlayEngine::getScoreSummary(const std::string& leaderboardId,
                                       std::function<void(const SCORE_SUMMARY&)> done) {
    // When signed out, `done` is not called at all, nor is it when the fetch brings no score.
    // Callers must not wait for it.
    if (!isSignedIn()) return;
    const auto report = [done = std::move(done)](const std::optional<services::Score>& score) {
        if (score) done({score->value, score->rank, score->metadata});
    };
    session()->fetchScore(leaderboardId, onMainThread(_lifetime, report));
}

void googlePlayEngine::updateAchievement(const ACM_INFO& progress) {
    if (!isSignedIn()) return;
    // An achievement with a single step is unlocked outright. Others report their progress: 4 of
    // 10 sets at least 4 steps, so a smaller number sent later takes nothing back.
    if (progress.total == 1 && progress.current >= progress.total) {
        session()->unlockAchievement(progress.id);
    } else {
        session()->setAchievementStepsAtLeast(progress.id, progress.current);
    }
}

void googlePlayEngine::commitSnapshot(services::Snapshot snapshot, Completion done) {
    if (!isSignedIn()) return;
    // If the stored snapshot conflicts with another copy, the most recent one is kept.
    session()->snapshots().commit(std::move(snapshot), services::ConflictPolicy::MostRecent,
                                  answering(std::move(done)));
}

void googlePlayEngine::fetchSnapshots(std::function<void(const services::Snapshot&)> each) {
    if (!isSignedIn()) return;
    const auto report = [each = std::move(each)](const std::optional<std::vector<services::Snapshot>>& all) {
        // A failed fetch ends here without a word to the caller, just as an empty list does.
        if (!all) return;
        for (const services::Snapshot& snapshot : *all) each(snapshot);
    };
    session()->snapshots().fetchAll(onMainThread(_lifetime, report));
}

void googlePlayEngine::chooseSnapshot(bool forSaving, services::Snapshots::Chosen chosen) {
    if (!isSignedIn()) return;
    // Creating and deleting slots is offered only when saving; loading can merely pick an existing
    // one.
    session()->snapshots().showChooser({.title = forSaving ? "Select Slot to Save" : "Select Slot to Load",
                                        .allowsCreating = forSaving,
                                        .allowsDeleting = forSaving,
                                        .maxSnapshots = kMaxSnapshots},
                                       onMainThread(_lifetime, std::move(chosen)));
}
