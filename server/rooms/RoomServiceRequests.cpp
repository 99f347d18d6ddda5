/*
 * Carries out the requests that receive() has let through. handle() first updates the user's data
 * and then picks one method by the kind of request. That method either checks its conditions and
 * refuses with an error report, which leaves the client connected, or changes rooms through the
 * bookkeeping methods and sends the resulting frames.
 */
#include "_common/text/StrUtil.h"
#include "server/Input.h"
#include "server/rooms/Frames.h"
#include "server/rooms/RoomService.h"

namespace server {
namespace {

void refuse(const User& user, std::string_view reason) {
    user.link->send(frames::error(reason));
}

}  // namespace

void RoomService::handle(User& user, Request request) {
    // This has to come before the switch, since greet() and watch() read what the client wants
    // from `user.data`.
    request.userData.applyTo(user.data);
    switch (request.kind) {
        case Request::Kind::Connect: return greet(user);
        case Request::Kind::MakeRoom: return makeRoom(user, request);
        case Request::Kind::ChangeRoom: return changeRoom(user, request);
        case Request::Kind::ChangeStatus: return changeStatus(user, request.status);
        case Request::Kind::DirectMessage: return sendDirect(user, request);
        case Request::Kind::RoomMessage: return relay(user, std::move(request));
        case Request::Kind::ServerStatus: return user.link->send(frames::serverStatus(_users.size(), _rooms));
    }
}

/// The user data of the connect message says what the client has come for.
void RoomService::greet(User& user) {
    // Set even if the request below is refused: the client then stays connected without a room and
    // may send other requests.
    user.greeted = true;
    if (const auto key = parseCount(user.data)) {
        seekOpponent(user, *key);
    } else if (user.data.starts_with('|')) {
        watch(user);
    } else {
        enterUnlessFull(user, _rooms.at(MP_LOBBY));
    }
}

void RoomService::seekOpponent(User& user, int key) {
    // Whoever waited is the host, and the match takes place in the room where it waited. A
    // newcomer without an opponent opens such a room for itself.
    if (User* host = _waiting.takeOpponentFor(key)) return startMatch(*host, user);

    Room& room = openRoom(WaitingList::isFriendKey(key) ? kFirstPrivateRoom : kFirstPublicRoom);
    room.arranged = true;
    enter(user, room);
    _waiting.add(user, key, _now());
}

/// "|room|id|id". The ids tell the listed match from a later one that was given the same room number.
void RoomService::watch(User& user) {
    enum Field { Empty, RoomNumber, FirstPlayer, SecondPlayer, Count };
    const auto fields = StrUtil::componentsSeparatedByString(user.data, '|');
    // "|5|u1|u2" splits into an empty field, "5", "u1" and "u2". The count is checked first, so
    // the fields below are read only when all four exist.
    Room* room =
        fields.size() == Count ? findRoom(parseCount(fields[RoomNumber]).value_or(MP_NO_ROOM)) : nullptr;
    if (!room || !room->match || room->match->player(0).id != fields[FirstPlayer] ||
        room->match->player(1).id != fields[SecondPlayer]) {
        return refuse(user, "no such game");
    }
    enterUnlessFull(user, *room);
}

void RoomService::makeRoom(User& user, const Request& request) {
    if (user.room > MP_LOBBY) return refuse(user, "already in a room");

    Room& room = openRoom(kFirstPublicRoom);
    // The data is in place before enter() tells anyone about the room.
    request.roomData.applyTo(room.ownData);
    enter(user, room);
}

void RoomService::changeRoom(User& user, const Request& request) {
    Room* room = findRoom(request.room);
    if (!room || room->arranged) return refuse(user, "no such room");
    // Users move only between the lobby and a room, not from one room to another. Refusing the
    // current room also keeps the promise that enter() relies on.
    if (request.room == user.room || (request.room > MP_LOBBY && user.room > MP_LOBBY)) {
        return refuse(user, "already in a room");
    }
    enterUnlessFull(user, *room);
}

void RoomService::changeStatus(User& user, int status) {
    Room* room = user.room > MP_LOBBY ? findRoom(user.room) : nullptr;
    // The list cannot be empty here, since the user is in the room. When the master leaves, the
    // next to have arrived takes over.
    if (!room || room->users.front() != &user) return refuse(user, "not the master of a room");
    // Clients close on a report of no change, and read the status in the room list as unsigned.
    if (status == room->status || status < 0) return refuse(user, "not a new status");

    const int previous = std::exchange(room->status, status);
    announce({room->number}, frames::statusChanged(room->number, previous, status));
}

void RoomService::sendDirect(User& user, const Request& request) {
    const auto recipient = _users.find(request.recipient);
    if (recipient == _users.end() || !recipient->second.greeted) return refuse(user, "no such user");
    recipient->second.link->send(frames::directMessage(user, request.text));
}

void RoomService::relay(User& user, Request request) {
    Room* room = findRoom(user.room);
    if (!room) return refuse(user, "not in a room");

    // The data of an arranged room belongs to the match, so the change is removed both from the
    // room and from the frame relayed below.
    if (room->arranged) request.roomData = {};
    request.roomData.applyTo(room->ownData);
    // The match only listens: the text goes on to the others whether or not the match made use of
    // it.
    if (room->match) room->match->read(user.id, request.text);

    const std::string frame = frames::roomMessage(user, request);
    for (const User* other : room->users) {
        if (other != &user) other->link->send(frame);
    }
}

}  // namespace server
