#pragma once

#include <functional>
#include <memory>
#include <string>

#include "online/room/zumbraMPSvr.h"

/// What the room client asks of the game, and tells it, when users come and go.
class customMpSvrMatch {
public:
    /// Whether the id is that of the opponent's record.
    virtual bool isOpponent(const std::string& userId) const = 0;
    /// The opponent's link is gone: clear the record and tell the game scene. The client closes next.
    virtual void opponentLeft() = 0;

    /// Whether a game is being watched and the id is that of one of its two players.
    virtual bool isWatchedPlayer(const std::string& userId) const = 0;
    /// Tell the game scene. The client closes next.
    virtual void watchedPlayerLeft() = 0;

    /// The room now holds this many users besides the two players.
    virtual void spectatorsChanged(int count) = 0;

protected:
    ~customMpSvrMatch() = default;
};

/// The game's room client: boils the server's reports down to what a match needs. Any hook may let go
/// of the client, after which no other is called.
class customMpSvr : public zumbraMPSvr, public zumbraMPSvrDelegate {
public:
    using Handle = std::unique_ptr<customMpSvr, Retire>;

    static Handle create(std::string url);

    void connClosed() override;
    void rcvErrorCode(int kind, const std::string& text) override;
    void myRoomChanged(int room) override;
    void userRoomChanged(const std::string& userId, int fromRoom, int toRoom) override;
    void userRoomChangedFinish() override;
    void changedRoomStatus(int, int) override {}
    void rcvMsg(const std::string& userId, const std::string& userData, const std::string& message) override;
    bool makeNewUserData(const std::string& current, const std::string& formB, const std::string& formC,
                         std::string& out) override;
    bool makeNewRoomData(const std::string& current, const std::string& formE, const std::string& formF,
                         std::string& out) override;
    void totalUserCnt(unsigned, unsigned) override {}

    /// Calls the matching hook, the first time only.
    void onMatching();

    std::function<void(int kind)> _fnRcvErrorCode;
    std::function<void()> _fnConnClosed;
    /// The room holds the client and at least one other user.
    std::function<void()> _fnMatching;
    std::function<void(const std::string& userId, const std::string& message)> _fnRcvMsg;
    /// Not owned; may be null.
    customMpSvrMatch* _pMatch = nullptr;

private:
    explicit customMpSvr(std::string url);
    ~customMpSvr() override = default;

    bool hasCompany() const;
    customMpSvrMatch* match() const;

    bool _bMatched = false;
};
