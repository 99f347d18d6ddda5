/*
 * Keeps the client's picture of the rooms: its own room with users and their data, and a list of
 * rooms with status and user count. clear starts a new picture on entering a room, and later moves
 * and messages amend it. The client's own empty id stands in userList, where it counts as a user,
 * but has no entry in userDataMap.
 */
#include "online/room/protocol/zumbraMPStructure.h"

#include <algorithm>

#include "online/room/protocol/zumbraMPClient.h"

void zumbraMPStructure::clear(int room, const std::string& data) {
    // Looked up first, since the status comes from roomMap, which is emptied below.
    const ROOM* listed = findRoom(room);
    myRoomStatus = listed ? listed->status : 0;
    myRoomNo = room;
    roomData = data;
    masterUserData.clear();
    userList.clear();
    userDataMap.clear();
    roomMap.clear();
}

void zumbraMPStructure::setUserData(const std::string& userId, const std::string& data) {
    userList.push_back(userId);
    if (!userId.empty()) userDataMap[userId] = data;
}

void zumbraMPStructure::userRoomChanged(const std::string& userId, const std::string& data, int fromRoom,
                                        int toRoom) {
    if (fromRoom == toRoom) return;
    if (fromRoom == myRoomNo) {
        if (const auto entry = std::ranges::find(userList, userId); entry != userList.end())
            userList.erase(entry);
        userDataMap.erase(userId);
    }
    if (toRoom == myRoomNo) setUserData(userId, data);

    // Counts change only for listed rooms. A game room not yet listed is added with this user as
    // its first: room 10001 as private, 10000 as public.
    if (ROOM* left = findRoom(fromRoom)) --left->userCount;
    if (ROOM* entered = findRoom(toRoom)) {
        ++entered->userCount;
    } else if (toRoom > MP_LOBBY) {
        addRoomInfo(toRoom, {.userCount = 1, .isPrivate = toRoom > MP_LAST_PUBLIC_ROOM});
    }
}

void zumbraMPStructure::changedRoomStatus(int room, int status) {
    if (room == myRoomNo) myRoomStatus = status;
    if (ROOM* listed = findRoom(room)) listed->status = status;
}

void zumbraMPStructure::updateUserData(const std::string& userId, const std::string& formB,
                                       const std::string& formC) {
    // The test for an entry also keeps the lookups below from creating one for an unknown user.
    if (!_client._pDelegate || !userDataMap.contains(userId)) return;
    std::string updated;
    if (_client._pDelegate->makeNewUserData(userDataMap[userId], formB, formC, updated)) {
        userDataMap[userId] = std::move(updated);
    }
}

void zumbraMPStructure::updateRoomData(const std::string& formE, const std::string& formF) {
    std::string updated;
    if (_client._pDelegate && _client._pDelegate->makeNewRoomData(roomData, formE, formF, updated)) {
        roomData = std::move(updated);
    }
}

std::string zumbraMPStructure::getUserData(const std::string& userId) const {
    const auto found = userDataMap.find(userId);
    return found != userDataMap.end() ? found->second : std::string();
}

zumbraMPStructure::ROOM* zumbraMPStructure::findRoom(int room) {
    // The lobby and -1 are never found, so userRoomChanged keeps no count for them.
    const auto found = room > MP_LOBBY ? roomMap.find(room) : roomMap.end();
    return found != roomMap.end() ? &found->second : nullptr;
}
