#pragma once

#include <string>

struct PLAYER_INFO;

/// What a room tells the match that is played in it, on the main thread.
class gameCenterMpSvrDelegate {
public:
    virtual void OnJoined() = 0;
    virtual void OnOtherPlayerChanged(bool joined, const PLAYER_INFO& player) = 0;
    virtual void OnDataReceived(int type, const std::string& payload) = 0;

protected:
    ~gameCenterMpSvrDelegate() = default;
};
