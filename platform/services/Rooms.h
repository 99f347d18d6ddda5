#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/Done.h"

namespace services {

struct Player {
    std::string id;
    std::string name;
    std::string iconUrl;
};

struct Participant {
    Player player;
    bool joined = true;
};

/// The other players who are in the room.
using Roster = std::vector<Player>;

/// Players are matched when they ask for the same numbers and variant, and their masks share no bit.
struct MatchCriteria {
    unsigned minOpponents = 1;
    unsigned maxOpponents = 1;
    unsigned variant = 0;
    std::uint64_t exclusiveMask = 0;
};

/// Hears of a room, on the service's thread, until the room is left.
class RoomListener {
public:
    virtual void OnRoomStatusChanged(const Roster& room) = 0;
    virtual void OnConnectedSetChanged(const Roster& room) = 0;
    virtual void OnP2PConnected(const Roster& room, const Participant& participant) = 0;
    virtual void OnP2PDisconnected(const Roster& room, const Participant& participant) = 0;
    virtual void OnParticipantStatusChanged(const Roster& room, const Participant& participant) = 0;
    virtual void OnDataReceived(const std::string& senderId, const std::string& bytes) = 0;

protected:
    ~RoomListener() = default;
};

/// Real-time rooms. A player is in at most one.
class Rooms {
public:
    /// Leaves the present room and looks for other players.
    virtual void quickMatch(const MatchCriteria& criteria, RoomListener& listener) = 0;
    /// When this returns, the listener is no longer in use.
    virtual void leave() = 0;
    /// Messages arrive whole and in order.
    virtual void send(const std::string& participantId, const std::string& bytes, Done done) = 0;

protected:
    ~Rooms() = default;
};

}  // namespace services
