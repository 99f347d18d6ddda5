#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/rooms/Room.h"

/// The server's side of the room protocol: one JSON object per frame, its kind in member "a".
namespace server {

/// A new value, which a room message may give in either of two forms.
struct DataChange {
    std::string first;
    std::string second;

    void applyTo(std::string& data) const;
};

/// A client's frame. Only the fields of its kind are set.
struct Request {
    enum class Kind { Connect, MakeRoom, ChangeRoom, ChangeStatus, DirectMessage, RoomMessage, ServerStatus };

    Kind kind = Kind::Connect;
    DataChange userData;
    DataChange roomData;
    int room = MP_NO_ROOM;
    int status = 0;
    std::string recipient;
    std::string text;
};

/// Nothing for a frame that is not JSON, is of an unknown kind, lacks a member of its kind, or has one
/// of the wrong type or size.
std::optional<Request> parseRequest(std::string_view frame);

namespace frames {

/// For a user about to enter `room`: its data and users, and for the lobby the list of `rooms`.
std::string enteredRoom(const Room& room, const Rooms& rooms);
std::string userMoved(const User& user, int from, int to);
std::string statusChanged(int room, int from, int to);
std::string directMessage(const User& sender, std::string_view text);
std::string roomMessage(const User& sender, const Request& message);
std::string serverStatus(std::size_t userCount, const Rooms& rooms);
std::string error(std::string_view text);

}  // namespace frames
}  // namespace server
