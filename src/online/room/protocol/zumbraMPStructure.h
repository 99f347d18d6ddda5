#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "online/room/protocol/RoomProtocol.h"

struct zumbraMPClient;

/// What one client knows of the rooms, from the server's reports. The client itself is the user "".
class zumbraMPStructure {
public:
    struct ROOM {
        int status = 0;
        std::int64_t userCount = 0;
        bool isPrivate = false;

        bool operator==(const ROOM&) const = default;
    };

    explicit zumbraMPStructure(const zumbraMPClient& client) : _client(client) {}

    /// Starts a new room, whose status comes from the room list before that is emptied.
    void clear(int room, const std::string& data);
    /// Lists a user last in the current room.
    void setUserData(const std::string& userId, const std::string& data);
    void addRoomInfo(unsigned room, const ROOM& info) { roomMap[room] = info; }
    void userRoomChanged(const std::string& userId, const std::string& data, int fromRoom, int toRoom);
    void changedRoomStatus(int room, int status);
    /// Lets the delegate compute new data for a listed user.
    void updateUserData(const std::string& userId, const std::string& formB, const std::string& formC);
    /// Lets the delegate compute new data for the room.
    void updateRoomData(const std::string& formE, const std::string& formF);

    /// Whether the client stands first in its room.
    bool isMaster() const { return !userList.empty() && userList.front().empty(); }
    /// Empty for a user who is not listed.
    std::string getUserData(const std::string& userId) const;

    int myRoomNo = MP_NO_ROOM;
    int myRoomStatus = 0;
    /// The client's own data when it was the first in a private room.
    std::string masterUserData;
    std::string roomData;
    /// The users of the current room, in order of arrival.
    std::deque<std::string> userList;
    /// The other users of the current room.
    std::map<std::string, std::string> userDataMap;
    /// Complete in the lobby; elsewhere only what move reports have told since entering.
    std::map<unsigned, ROOM> roomMap;

private:
    ROOM* findRoom(int room);

    const zumbraMPClient& _client;
};
