#pragma once

#include <atomic>
#include <memory>

#include "engine/core/Responder.h"
#include "services/GameServices.h"
#include "services/local/games/LocalRoom.h"
#include "services/local/games/LocalSnapshots.h"

namespace services {

/// Game services for one generated account, kept in a folder. The silent sign-in succeeds once the account
/// exists, and the sign-in screen creates it. Players on this machine meet when they name the same lobby.
class LocalGameServices final : public GameServices, private Rooms {
public:
    LocalGameServices(const std::string& folder, std::string lobby, Screen& screen);

    /// Creates the account as the sign-in screen would, unless there is one, and answers its player.
    Player createAccount();
    /// What has been reported of an achievement: "unlocked", a number of steps, or nothing.
    std::string achievement(const std::string& id) const;
    std::optional<ActivityEvent::Kind> lastActivityEvent() const { return _lastActivityEvent; }

    void setBehaviour(engine::Behaviour behaviour) { _responder.setBehaviour(behaviour); }
    void settle() { _responder.settle(); }

    void onActivityEvent(const ActivityEvent& event) override { _lastActivityEvent = event.kind; }
    void connect(Options options) override;
    bool isAuthorized() const override { return _authorized; }
    void showSignIn() override;
    void fetchPlayer(std::function<void(std::optional<Player>)> done) override;

    void submitScore(const std::string& leaderboardId, std::uint64_t value,
                     std::optional<std::string> metadata) override;
    void fetchScore(const std::string& leaderboardId,
                    std::function<void(std::optional<Score>)> done) override;
    void showLeaderboard(const std::string& leaderboardId) override;

    void unlockAchievement(const std::string& id) override;
    void setAchievementStepsAtLeast(const std::string& id, int steps) override;
    void showAchievements() override;

    Snapshots& snapshots() override { return _snapshots; }
    Rooms& rooms() override { return *this; }

private:
    void quickMatch(const MatchCriteria& criteria, RoomListener& listener) override;
    void leave() override;
    void send(const std::string& participantId, const std::string& bytes, Done done) override;

    /// Without an id when there is no account.
    Player player() const;
    void storeAccount(const Player& player);
    void authorize();
    Score scoreOn(const std::string& leaderboardId) const;
    void showList(const std::string& titleKey, std::vector<Dialog::Row> rows);

    std::string _lobby;
    Screen& _screen;
    Records _records;
    LocalSnapshots _snapshots;
    Options _options;
    std::atomic<bool> _authorized = false;
    std::atomic<std::optional<ActivityEvent::Kind>> _lastActivityEvent;
    std::mutex _roomMutex;
    std::unique_ptr<LocalRoom> _room;
    engine::Responder _responder;
};

}  // namespace services
