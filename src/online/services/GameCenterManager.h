#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "_common/Singleton.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Value.h"
#include "online/PLAYER_INFO.h"
#include "online/services/GameCenterTypes.h"

class gameCenterMpSvrDelegate;
class googlePlayEngine;

/// What the game calls for sign-in, leaderboards, achievements, cloud saves and real-time rooms. Main thread
/// only, and every callback runs there. Unless the player is signed in, a request does nothing.
class GameCenterManager final : public Singleton<GameCenterManager> {
public:
    using Completion = std::function<void(bool ok)>;
    using SummaryCallback = std::function<void(const SCORE_SUMMARY&)>;
    using SaveCallback = std::function<void(const std::string& saveName, bool ok)>;
    using SaveInfoCallback = std::function<void(const std::string& saveName, const GameSaveInfo&)>;

    GameCenterManager();
    ~GameCenterManager() override;

    // Sign-in, which is tried once in a run: a second `init` only reports failure.

    void init(bool snapshots, std::function<void(const std::string& displayName)> onSuccess,
              std::function<void()> onFailure);
    bool isGameCenterLogin() const;
    void receiveGamecenterUserInfo(const PLAYER_INFO& player);
    void loginFail();

    // Leaderboards and achievements.

    void uploadScore(const SCORE_INFO& score, const engine::ValueMap* = nullptr, bool = false);
    /// The callback replaces that of an earlier request, and hears only of a fetch that succeeded.
    void getScoreSummary(const std::string& leaderboardId, SummaryCallback callback);
    /// Returns whether the achievement is complete.
    bool sendAchievement(ACM_INFO progress);
    void resetGamecenterAchievement() {}
    void showRankingPopup(const std::string& leaderboardId);
    void showAchievementPopup();

    // Cloud saves. With a key, files travel deciphered and are written back enciphered with that key.

    bool isSupportSaveData() const { return isGameCenterLogin(); }
    /// Packs the files into one snapshot; fails when there are none or one cannot be read.
    void saveGameData(const std::string& saveName, std::uint32_t value32, std::uint64_t value64,
                      const std::vector<std::string>& paths, const std::string& key, SaveCallback done);
    /// Downloads every save into the cache folder and reports each.
    void fetchSaveGameData(SaveInfoCallback report);
    /// Unpacks a downloaded save into the folder. A damaged one writes nothing and answers false.
    bool loadGameData(const std::string& saveName, const std::string& folder, const std::string& key);
    /// Zeros for a save that has been neither made nor fetched.
    GameSaveInfo getSaveGameInfo(const std::string& saveName) const;
    /// One file, in a slot that the player picks. Only a load that succeeded answers true.
    void saveGameDataSimple(const std::string& saveName, const std::string& path,
                            const std::string& description, Completion done);
    void loadGameDataSimple(const std::string& path, Completion done);
    void sendGameDataToGameCenterSimple() {}
    void checkSavedGameData(std::function<void(bool found, long time)> done);

    // Real-time rooms.

    /// The delegate is not owned; null clears it.
    void setRoomDelegate(gameCenterMpSvrDelegate* delegate) { _pRoomDelegate = delegate; }
    gameCenterMpSvrDelegate* getRoomDelegate() const { return _pRoomDelegate; }
    /// The numbers count the other players.
    void QuickMatch(unsigned minPlayers, unsigned maxPlayers, unsigned variant,
                    std::uint64_t exclusiveBitMask = 0);
    void LeaveGame();
    /// Answers false when there is no such participant.
    void sendPacketTo(const std::string& participantId, std::uint8_t type, const std::string& text,
                      Completion done);
    /// Answers once for each participant.
    void sendPacket(std::uint8_t type, const std::string& text, Completion done);

private:
    void connectGameCenterFirst(bool snapshots);
    void updateGameCenterScore(const SCORE_INFO& score);

    std::function<void(const std::string&)> _fnLoginSuccess;
    std::function<void()> _fnLoginFailure;
    std::map<std::string, GameSaveInfo> _mapSaveInfo;
    gameCenterMpSvrDelegate* _pRoomDelegate = nullptr;
    SummaryCallback _fnScoreSummary;
    std::unique_ptr<googlePlayEngine> _pEngine;
    engine::Lifetime _lifetime;
};
