#pragma once

#include <jni.h>

#include <cstdint>
#include <optional>
#include <string>

#include "services/Rooms.h"
#include "services/Snapshots.h"

namespace services {

enum class AuthOperation { SignIn, SignOut };
enum class AuthStatus { Valid, NotAuthorized, Error };

struct Score {
    std::uint64_t value = 0;
    std::uint64_t rank = 0;
    std::string metadata;
};

/// A step in the life of the application's activity, with the Java side's arguments as they came.
struct ActivityEvent {
    enum class Kind { Created, Started, Resumed, Paused, Stopped, SaveInstanceState, Destroyed, Result };

    Kind kind;
    jobject activity = nullptr;
    /// The saved state, or the data of a result.
    jobject data = nullptr;
    int requestCode = 0;
    int resultCode = 0;
};

/// The player's account, with its leaderboards, achievements, saved games and rooms.
class GameServices {
public:
    struct Options {
        bool snapshots = false;
        /// Hears the end of the silent sign-in, and of each sign-in screen.
        std::function<void(AuthOperation, AuthStatus)> authFinished;
    };

    /// Any thread.
    virtual void onActivityEvent(const ActivityEvent& event) = 0;

    /// Begins a session, and tries to sign in without asking the player.
    virtual void connect(Options options) = 0;
    virtual bool isAuthorized() const = 0;
    virtual void showSignIn() = 0;
    /// Answers nothing on a failure.
    virtual void fetchPlayer(std::function<void(std::optional<Player>)> done) = 0;

    /// A leaderboard keeps a player's highest score.
    virtual void submitScore(const std::string& leaderboardId, std::uint64_t value,
                             std::optional<std::string> metadata) = 0;
    /// The player's public all-time score: zeros when there is none, nothing on a failure.
    virtual void fetchScore(const std::string& leaderboardId,
                            std::function<void(std::optional<Score>)> done) = 0;
    /// An empty id shows all of them.
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;

    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void setAchievementStepsAtLeast(const std::string& id, int steps) = 0;
    virtual void showAchievements() = 0;

    /// Its requests fail unless the session was begun with snapshots.
    virtual Snapshots& snapshots() = 0;
    virtual Rooms& rooms() = 0;

protected:
    ~GameServices() = default;
};

}  // namespace services
