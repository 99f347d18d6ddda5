#pragma once

#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "online/PLAYER_INFO.h"
#include "online/services/GameCenterTypes.h"
#include "services/GameServices.h"

class GameCenterManager;
class gameCenterMpSvrDelegate;

/// Speaks to the game services for GameCenterManager and brings their answers to the main thread.
class googlePlayEngine final : public services::RoomListener {
public:
    using Completion = std::function<void(bool ok)>;

    explicit googlePlayEngine(GameCenterManager& owner) : _owner(owner) {}
    ~googlePlayEngine();

    /// Starts the silent sign-in. Reports failure, and answers false, when that has been done before.
    bool connectFirst(bool snapshots);
    bool isSignedIn() const { return signedIn() != nullptr; }

    void updateScore(const SCORE_INFO& score);
    void getScoreSummary(const std::string& leaderboardId, std::function<void(const SCORE_SUMMARY&)> done);
    void updateAchievement(const ACM_INFO& progress);
    /// These two have the player sign in first if need be.
    void showLeaderboard(const std::string& leaderboardId);
    void showAchievement();

    void commitSnapshot(services::Snapshot snapshot, Completion done);
    void fetchSnapshots(std::function<void(const services::Snapshot&)> each);
    void chooseSnapshot(bool forSaving, services::Snapshots::Chosen chosen);

    void QuickMatch(unsigned minPlayers, unsigned maxPlayers, unsigned variant,
                    std::uint64_t exclusiveBitMask);
    void LeaveGame();
    void ShowRoomInbox() {}
    void sendPacketTo(const std::string& participantId, std::uint8_t type, const std::string& text,
                      Completion done);
    void sendPacket(std::uint8_t type, const std::string& text, const Completion& done);

    // On the room's thread.
    void OnRoomStatusChanged(const services::Roster&) override {}
    void OnConnectedSetChanged(const services::Roster&) override {}
    void OnP2PConnected(const services::Roster& room, const services::Participant& participant) override;
    void OnP2PDisconnected(const services::Roster&, const services::Participant&) override {}
    void OnParticipantStatusChanged(const services::Roster& room,
                                    const services::Participant& participant) override;
    void OnDataReceived(const std::string& senderId, const std::string& bytes) override;

private:
    /// Null until sign-in has started.
    services::GameServices* session() const;
    /// Null unless the player is signed in.
    services::GameServices* signedIn() const;

    void onAuthFinished(services::AuthOperation operation, services::AuthStatus status);
    void onSignedIn();
    /// Shows the sign-in screen, unless this installation has seen it.
    bool offerSignIn();
    void runSignedIn(std::function<void()> action);
    static PLAYER_INFO infoOf(const services::Player& player);
    services::Done answering(Completion done) const;
    /// Also takes over the roster, when the notice comes with one.
    void tellRoomDelegate(std::optional<services::Roster> room,
                          std::function<void(gameCenterMpSvrDelegate&)> notice);

    GameCenterManager& _owner;
    bool _bConnected = false;
    std::function<void()> _fnPending;
    services::Roster _room;
    engine::Lifetime _lifetime;
    /// Revoked on leaving, so that the notices of one room never reach the next.
    engine::Lifetime _roomLifetime;
};
