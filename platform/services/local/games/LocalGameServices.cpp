/*
 * Keeps one account, its scores and its achievements as text records, and lets the player join a
 * room with others on this machine. Requests that answer or change scores and achievements are
 * posted to the responder, and an `ok` of false makes them fail or do nothing. Signing in hinges
 * on the account's id: connect tries silently, and showSignIn offers a new player whose acceptance
 * stores the id and tries again. Room calls are guarded by `_roomMutex`, because sending happens
 * in posted work while joining and leaving happen in the caller.
 */
#include "services/local/games/LocalGameServices.h"

#include <cstdlib>

#include "engine/core/Random.h"
#include "services/local/screen/Look.h"

namespace services {
namespace {

// The kinds of records.
constexpr std::string_view kAccount = "account";
constexpr std::string_view kScores = "score";
constexpr std::string_view kScoreTags = "score-tag";
constexpr std::string_view kAchievements = "achievement";

constexpr const char* kUnlocked = "unlocked";

// Only makes up a player, with a name such as Player4821; nothing is kept until storeAccount.
Player generatePlayer() {
    return {.id = "local" + std::to_string(engine::Random::next()) + std::to_string(engine::Random::next()),
            .name = "Player" + std::to_string(engine::Random::between(1000, 9999))};
}

}  // namespace

LocalGameServices::LocalGameServices(const std::string& folder, std::string lobby, Screen& screen)
    : _lobby(std::move(lobby)),
      _screen(screen),
      _records(folder + "account.json"),
      _snapshots(folder + "snapshots/", _records, screen, _responder) {}

Player LocalGameServices::player() const {
    return {.id = _records.get(kAccount, "id"), .name = _records.get(kAccount, "name")};
}

Player LocalGameServices::createAccount() {
    storeAccount(generatePlayer());
    // Reads the records back, so an account that existed before wins over the generated one.
    return player();
}

void LocalGameServices::storeAccount(const Player& generated) {
    // The id goes last, as it is what makes the account exist.
    if (player().id.empty() && _records.set(kAccount, "name", generated.name)) {
        _records.set(kAccount, "id", generated.id);
    }
}

void LocalGameServices::connect(Options options) {
    _options = std::move(options);
    _snapshots.setEnabled(_options.snapshots);
    // Cleared at once, so that an earlier sign-in doesn't count while the new answer is pending.
    _authorized = false;
    authorize();
}

void LocalGameServices::authorize() {
    // The callback is copied now, so a later connect with other options doesn't redirect this
    // answer.
    _responder.post([this, report = _options.authFinished](bool ok) {
        _authorized = ok && !player().id.empty();
        // Tells the two failures apart: Error when the service itself failed, NotAuthorized when
        // it answered but no account exists.
        const AuthStatus refusal = ok ? AuthStatus::NotAuthorized : AuthStatus::Error;
        if (report) report(AuthOperation::SignIn, _authorized ? AuthStatus::Valid : refusal);
    });
}

void LocalGameServices::showSignIn() {
    // The player is generated once and captured, so the name shown in the dialog is the one that
    // accepting stores.
    const Player offered = player().id.empty() ? generatePlayer() : player();
    const auto accept = [this, offered] {
        storeAccount(offered);
        authorize();
    };
    const auto decline = [this] {
        _responder.post([report = _options.authFinished](bool) {
            if (report) report(AuthOperation::SignIn, AuthStatus::NotAuthorized);
        });
    };
    _screen.show({.picture = look::personPicture(),
                  .title = offered.name,
                  .body = _screen.text("SERVICE_SIGN_IN_BODY"),
                  .acceptText = _screen.text("SERVICE_SIGN_IN"),
                  .closeText = _screen.text("SERVICE_DECLINE"),
                  .onAccept = accept,
                  .onClose = decline});
}

void LocalGameServices::fetchPlayer(std::function<void(std::optional<Player>)> done) {
    _responder.post([this, done = std::move(done)](bool ok) {
        // Needs a completed sign-in as well as a working service; a stored account alone isn't
        // enough.
        done(ok && _authorized ? std::optional(player()) : std::nullopt);
    });
}

Score LocalGameServices::scoreOn(const std::string& leaderboardId) const {
    const std::string value = _records.get(kScores, leaderboardId);
    // An unknown leaderboard gives a default score, so fetchScore answers with a value here and
    // with nothing only when the service fails.
    if (value.empty()) return {};
    // The only player is the first.
    return {std::strtoull(value.c_str(), nullptr, 10), 1, _records.get(kScoreTags, leaderboardId)};
}

void LocalGameServices::submitScore(const std::string& leaderboardId, std::uint64_t value,
                                    std::optional<std::string> metadata) {
    _responder.post([this, leaderboardId, value, tag = metadata.value_or("")](bool ok) {
        // Only a lower score is turned away. An equal one passes and replaces the tag: after 500
        // with tag "a", submitting 500 with "b" leaves 500 and "b".
        if (!ok || value < scoreOn(leaderboardId).value) return;
        // The tag follows only a stored score, so a failed write doesn't put a new tag on the old
        // value.
        if (_records.set(kScores, leaderboardId, std::to_string(value)))
            _records.set(kScoreTags, leaderboardId, tag);
    });
}

void LocalGameServices::fetchScore(const std::string& leaderboardId,
                                   std::function<void(std::optional<Score>)> done) {
    _responder.post([this, leaderboardId, done = std::move(done)](bool ok) {
        done(ok ? std::optional(scoreOn(leaderboardId)) : std::nullopt);
    });
}

void LocalGameServices::showLeaderboard(const std::string& leaderboardId) {
    std::vector<Dialog::Row> rows;
    // An empty id lists every leaderboard by its id; otherwise only the matching one appears,
    // under the player's name.
    for (const auto& [id, value] : _records.all(kScores)) {
        if (leaderboardId.empty()) rows.push_back({id + ": " + value});
        if (leaderboardId == id) rows.push_back({player().name + ": " + value});
    }
    showList("SERVICE_LEADERBOARD", std::move(rows));
}

std::string LocalGameServices::achievement(const std::string& id) const {
    return _records.get(kAchievements, id);
}

void LocalGameServices::unlockAchievement(const std::string& id) {
    _responder.post([this, id](bool ok) {
        if (ok) _records.set(kAchievements, id, kUnlocked);
    });
}

void LocalGameServices::setAchievementStepsAtLeast(const std::string& id, int steps) {
    _responder.post([this, id, steps](bool ok) {
        const std::string before = achievement(id);
        // Steps only grow: "3" becomes "5" for 5 and stays for 2. No record reads as 0, so 0 steps
        // store nothing. The unlocked state needs its own test, since atoi would read it as 0 and
        // let steps overwrite it.
        if (ok && before != kUnlocked && steps > std::atoi(before.c_str())) {
            _records.set(kAchievements, id, std::to_string(steps));
        }
    });
}

void LocalGameServices::showAchievements() {
    std::vector<Dialog::Row> rows;
    for (const auto& [id, state] : _records.all(kAchievements)) {
        rows.push_back({state == kUnlocked ? "★ " + id : id + ": " + state});
    }
    showList("SERVICE_ACHIEVEMENTS", std::move(rows));
}

void LocalGameServices::showList(const std::string& titleKey, std::vector<Dialog::Row> rows) {
    // An empty list shows a text in place of rows.
    _screen.show({.title = _screen.text(titleKey),
                  .body = rows.empty() ? _screen.text("SERVICE_EMPTY") : "",
                  .rows = std::move(rows),
                  .closeText = _screen.text("SERVICE_CLOSE")});
}

void LocalGameServices::quickMatch(const MatchCriteria& criteria, RoomListener& listener) {
    // Must come before the lock, as leave takes the same mutex.
    leave();
    const std::scoped_lock lock(_roomMutex);
    // Without a sign-in no room is made and the listener hears nothing. The room keeps a reference
    // to the listener, which must therefore live until the room is left.
    if (_authorized) _room = std::make_unique<LocalRoom>(_lobby, player(), criteria, listener);
}

void LocalGameServices::leave() {
    // Waiting under the lock would never end, because a pending send needs `_roomMutex` too.
    settle();  // What was sent before leaving still goes out.
    const std::scoped_lock lock(_roomMutex);
    _room.reset();
}

void LocalGameServices::send(const std::string& participantId, const std::string& bytes, Done done) {
    _responder.post([this, participantId, bytes, done = std::move(done)](bool ok) {
        std::unique_lock lock(_roomMutex);
        const bool sent = ok && _room && _room->send(participantId, bytes);
        // Released before the callback, so that `done` may reach code that takes this mutex again.
        lock.unlock();
        done(sent);
    });
}

}  // namespace services
