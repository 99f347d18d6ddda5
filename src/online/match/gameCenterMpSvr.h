#pragma once

#include <functional>
#include <string>
#include <vector>

#include "_common/Singleton.h"
#include "board_ai/board/Pos.h"
#include "engine/core/Lifetime.h"
#include "game/data/userGameData.h"
#include "online/PLAYER_INFO.h"
#include "online/match/GameMessage.h"
#include "online/match/gameCenterMpSvrDelegate.h"
#include "online/room/customMpSvr.h"

/// Runs one online match, or watches one: finds the opponent, exchanges the players' records, decides the
/// colours, starts the game and carries its messages. A match runs over the room server or, on request, over
/// a room of the game services.
class gameCenterMpSvr final : public gameCenterMpSvrDelegate,
                              public Singleton<gameCenterMpSvr>,
                              private customMpSvrMatch {
public:
    /// Leaves any match and looks for a new one. A key below 1000 asks for an opponent of a like rating; any
    /// other for whoever gives the same key.
    void QuickMatch(bool useRoomServer, unsigned key);
    /// Joins, as a spectator, the game that is selected in the watch list.
    void enterWatch(const std::string& userData);
    void LeaveGame();

    /// Whether an opponent on the room server has been found, and is still there.
    bool isOpponentWaiting() const;
    int getSpectatorCount() const;

    void sendMyInfo();
    /// These two tell the game scene that the link is lost when the message cannot be sent.
    void sendMyPutPosPacket(int moveNo, KIVO::POS pos);
    void sendPacketCmd(int cmd);

    /// Acts on a relayed text. False when it is dropped: it is malformed, or its sender is not a player.
    bool zbParseRcvMsg(const std::string& senderId, const std::string& text);
    /// The point is not checked against the board.
    static bool parseDolPutPacket(const std::string& payload, int& moveNo, KIVO::POS& pos);
    static std::string makeZBPacketMsg(int cmd);

    void OnJoined() override;
    void OnOtherPlayerChanged(bool joined, const PLAYER_INFO& player) override;
    void OnDataReceived(int type, const std::string& payload) override;
    void OnError() {}

    PLAYER_INFO _opInfo;
    userGameData _opGameData;
    /// The colour of the match's first game.
    bool _bPlayWhite = false;
    bool _bUseRoomSvr = true;
    /// Who sent the last message that was accepted.
    std::string _strSenderId;

private:
    static constexpr int MAX_INFO_SENDS = 20;
    static constexpr int PLAYER_COUNT = 2;

    void openRoomClient();
    void send(const GameMessage& message, const std::function<void(bool sent)>& done);
    void sendOrDisconnect(const GameMessage& message);
    bool isPlayer(const std::string& userId) const;
    bool readOpponentIdentity(const std::string& senderId, const std::string& payload);
    /// Called when my record has gone out and when the opponent's has come in; the second call starts the
    /// game.
    void OnReady();
    bool decideWhite() const;
    void startGame();
    void syncWatchedGame();

    bool isOpponent(const std::string& userId) const override;
    void opponentLeft() override;
    bool isWatchedPlayer(const std::string& userId) const override;
    void watchedPlayerLeft() override;
    void spectatorsChanged(int count) override;

    customMpSvr::Handle _pMpSvr;
    unsigned _nKey = 0;
    bool _bWatching = false;
    bool _bStarted = false;
    bool _bOpInfoReceived = false;
    int _nReadyCnt = 0;
    int _nSendRetry = MAX_INFO_SENDS;
    /// The last command sent over the game services.
    int _nCmd = 0;
    /// What the opponent sent between their record and the start of my game.
    std::vector<GameMessage> _vecEarlyMessage;
    /// Ends with each match.
    engine::Lifetime _match;
};
