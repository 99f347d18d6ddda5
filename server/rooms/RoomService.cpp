/*
 * Keeps the users and rooms and moves users between them. Frames come in through receive(), which
 * charges them to the sender's budget and passes valid ones to handle(); tick() does the work that
 * depends on time. Each change of room runs through enter() or leave(), which keep `user.room`,
 * the room's user list, the waiting list and the match in step.
 */
#include "server/rooms/RoomService.h"

#include <set>

#include "server/rooms/Frames.h"

namespace server {
namespace {

/// Charged on top of a frame's length, so that a flood of tiny frames counts too.
constexpr std::size_t kFrameOverheadBytes = 128;
constexpr double kBudgetSeconds = 1;

}  // namespace

RoomService::RoomService(std::function<double()> now, RoomLimits limits)
    : _now(std::move(now)), _limits(limits) {}

std::string RoomService::connect(Link& link) {
    // A refused client gets an id too, but one that _users does not hold, so later calls with it
    // do nothing.
    const std::string id = "u" + std::to_string(++_usersAdmitted);
    if (_users.size() < _limits.users) {
        _users.emplace(id, User{.id = id, .link = &link, .connectedAt = _now()});
    } else {
        link.close();
    }
    return id;
}

void RoomService::receive(const std::string& userId, std::string_view frame) {
    const auto found = _users.find(userId);
    if (found == _users.end()) return;

    User& user = found->second;
    // The charge comes before parsing and includes the overhead: a frame of 100 bytes costs 228,
    // so 1149 of them fit into the default budget.
    user.recentTraffic += frame.size() + kFrameOverheadBytes;
    auto request = parseRequest(frame);
    // The connect message comes first, and only once.
    const bool inOrder = request && (request->kind == Request::Kind::Connect) != user.greeted;
    if (inOrder && user.recentTraffic <= _limits.bytesPerSecond) {
        handle(user, std::move(*request));
    } else {
        drop(user);
    }
}

void RoomService::disconnect(const std::string& userId) {
    const auto found = _users.find(userId);
    if (found == _users.end()) return;

    User& user = found->second;
    // leave() resets `user.room`, so the number is saved first. The user is erased last because
    // the announcement still reads it.
    const int from = user.room;
    leave(user);
    if (from != MP_NO_ROOM) announce({from}, frames::userMoved(user, from, MP_NO_ROOM));
    _users.erase(found);
}

void RoomService::tick() {
    const double now = _now();
    while (const auto pair = _waiting.takeOverduePair(now)) startMatch(*pair->first, *pair->second);

    if (now - _budgetsRenewedAt < kBudgetSeconds) return;
    _budgetsRenewedAt = now;
    for (auto next = _users.begin(); next != _users.end();) {
        // The iterator moves on before drop() can erase the user it pointed to.
        User& user = (next++)->second;
        user.recentTraffic = 0;
        if (!user.greeted && now - user.connectedAt >= _limits.greetingSeconds) drop(user);
    }
}

Room& RoomService::openRoom(int firstNumber) {
    // No room is empty and there are fewer users than public numbers, so the ranges never meet.
    int number = firstNumber;
    // Finds the lowest free number: with the first, second and fourth taken, the walk stops at the
    // third. The new room is empty until the caller enters a user, and only leave() removes rooms.
    for (auto taken = _rooms.find(number); taken != _rooms.end() && taken->first == number; ++taken) ++number;
    return _rooms.emplace(number, Room{.number = number}).first->second;
}

Room* RoomService::findRoom(int number) {
    const auto found = _rooms.find(number);
    return found == _rooms.end() ? nullptr : &found->second;
}

void RoomService::startMatch(User& host, User& guest) {
    Room& room = _rooms.at(host.room);
    room.match.emplace(host.id, guest.id);
    // A guest from the waiting list leaves its own room here, which is then empty and goes away.
    enter(guest, room);
}

void RoomService::enterUnlessFull(User& user, Room& room) {
    if (room.users.size() < _limits.usersPerRoom) {
        enter(user, room);
    } else {
        user.link->send(frames::error("the room is full"));
    }
}

void RoomService::enter(User& user, Room& room) {
    const int from = user.room;
    // The user must not be in `room` already: as its last user it would take the room with it, and
    // the reference would dangle. Between leaving and joining it is on no list, so the
    // announcement reaches only others.
    leave(user);
    announce({from, room.number}, frames::userMoved(user, from, room.number));
    user.link->send(frames::enteredRoom(room, _rooms));
    room.users.push_back(&user);
    user.room = room.number;
}

void RoomService::leave(User& user) {
    Room* room = findRoom(user.room);
    if (!room) return;

    _waiting.remove(user);
    user.room = MP_NO_ROOM;
    std::erase(room->users, &user);
    // The match ends when either player goes; spectators stay and keep the room open.
    if (room->match && room->match->seatOf(user.id)) room->match.reset();
    if (const int number = room->number; room->users.empty() && number != MP_LOBBY) _rooms.erase(number);
}

void RoomService::announce(std::initializer_list<int> rooms, const std::string& frame) {
    // The set keeps a move from or to the lobby from being announced there twice.
    std::set<int> audience(rooms);
    audience.insert(MP_LOBBY);
    for (int number : audience) {
        if (const Room* room = findRoom(number)) {
            for (const User* user : room->users) user->link->send(frame);
        }
    }
}

void RoomService::drop(User& user) {
    // Nothing may be sent over the link after this. disconnect() then destroys `user`, so callers
    // must not touch it again.
    user.link->close();
    disconnect(user.id);
}

}  // namespace server
