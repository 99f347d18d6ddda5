#pragma once

#include <string>
#include <vector>

#include "_common/Singleton.h"
#include "online/PLAYER_INFO.h"
#include "online/api/ApiClient.h"
#include "online/api/ServerRecords.h"

/// The client of the game server's API. A reply is applied to the game manager, or to the lists here, before
/// its callback is posted to the main thread; a caller that may go away guards its callback.
class commonSvrMgr final : public Singleton<commonSvrMgr>, public ApiClient {
public:
    /// Registers this installation.
    void sendFirstInfo(const std::string& installId, const std::string& country, Callback callback);
    /// Ties the player to a game-services account, which may give back an earlier id and rating.
    void sendUserInfo(bool resetScore, const std::string& uuid, const PLAYER_INFO& player,
                      const std::string& country, Callback callback);
    /// Reports the player's record, and takes the rank and any higher rating from the server.
    void getUserInfo(const std::string& uuid, const PLAYER_INFO& player, const std::string& country,
                     Callback callback);
    /// On success the callback's code is the new rank, or -1 for none.
    void updateRating(const std::string& uuid, Callback callback);
    /// Refills `_vecOnlineGame`.
    void getOnlineGameList(Callback callback);
    /// Fetches the page of `_vecRankUser` that begins at row `startNo`.
    void getRankList(const std::string& uuid, int startNo, Callback callback);

    void changeAvata(const std::string& uuid, const PLAYER_INFO& player);
    void changeNickname(const std::string& uuid, const PLAYER_INFO& player);
    /// Reports a game in which the computer let a forced win slip.
    void sendErrorGibo(const std::string& record);
    void sendTestCall();

    /// The game that `_nSelectedGame` names; null when the list has no such game.
    SONLINE_GAME* getSelectedGame();

    std::vector<SONLINE_GAME> _vecOnlineGame;
    int _nSelectedGame = -1;
    std::vector<SRANK_USER> _vecRankUser;
    /// The server has rows after the last one fetched.
    bool _bMoreRank = false;

private:
    /// Applies a reply, and answers the code that the callback gets if the reply reports success.
    using Apply = std::function<int(const JsonValue& reply)>;

    void call(const char* endpoint, const Params& params, Callback callback = {}, Apply apply = {});
    void applyWatchList(const JsonValue& reply);
    void applyRankPage(const JsonValue& reply, int startNo);
};
