#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "online/room/protocol/RoomProtocol.h"
#include "server/rooms/Match.h"

namespace server {

inline constexpr int kFirstPublicRoom = MP_LOBBY + 1;
inline constexpr int kFirstPrivateRoom = MP_LAST_PUBLIC_ROOM + 1;

/// The way to one client. Neither operation calls back into the room service.
class Link {
public:
    virtual void send(std::string frame) = 0;
    virtual void close() = 0;

protected:
    ~Link() = default;
};

struct User {
    std::string id;
    Link* link = nullptr;
    std::string data;
    int room = MP_NO_ROOM;
    bool greeted = false;  ///< The connect message has arrived.
    double connectedAt = 0;
    std::size_t recentTraffic = 0;  ///< Charged against the budget of the current second.
};

struct Room {
    int number = MP_LOBBY;
    int status = 0;
    std::vector<User*> users;  ///< In the order of arrival; the first is the master.
    /// Made by the server for a match: it cannot be entered by number, and its data is the match's.
    bool arranged = false;
    std::optional<Match> match;  ///< While both players are present.
    std::string ownData;         ///< The data chosen by the users of a room that is not arranged.

    bool isPrivate() const { return number >= kFirstPrivateRoom; }
    std::string data() const { return match ? match->roomData() : ownData; }
};

using Rooms = std::map<int, Room>;

}  // namespace server
