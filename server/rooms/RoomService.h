#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/rooms/Room.h"
#include "server/rooms/WaitingList.h"

namespace server {

struct Request;

/// What keeps one client from using up the server or drowning another client.
struct RoomLimits {
    std::size_t users = 4096;
    std::size_t usersPerRoom = 256;
    std::size_t bytesPerSecond = 256 * 1024;  ///< From one client.
    double greetingSeconds = 10;              ///< From connecting to the connect message.
};

/// Pairs players, admits spectators and relays messages. It knows no sockets and is used from one thread.
///
/// A client that breaks the protocol or a limit has its link closed, and its room sees it leave.
/// A well-formed request that cannot be met is answered with an error report.
class RoomService {
public:
    /// `now` gives the time in seconds.
    explicit RoomService(std::function<double()> now, RoomLimits limits = {});

    /// Admits a client and returns its user id. `link` has to live until disconnect() or its close().
    std::string connect(Link& link);
    /// These two ignore a user who is gone.
    void receive(const std::string& userId, std::string_view frame);
    void disconnect(const std::string& userId);

    /// Does what is due by time alone. To be called a few times a second.
    void tick();

    const Rooms& rooms() const { return _rooms; }

private:
    // Requests
    void handle(User& user, Request request);
    void greet(User& user);
    void seekOpponent(User& user, int key);
    void watch(User& user);
    void makeRoom(User& user, const Request& request);
    void changeRoom(User& user, const Request& request);
    void changeStatus(User& user, int status);
    void sendDirect(User& user, const Request& request);
    void relay(User& user, Request request);

    // Bookkeeping
    Room& openRoom(int firstNumber);
    Room* findRoom(int number);
    void startMatch(User& host, User& guest);
    void enterUnlessFull(User& user, Room& room);
    void enter(User& user, Room& room);
    void leave(User& user);
    /// Sends `frame` to the users of the given rooms and of the lobby, once each.
    void announce(std::initializer_list<int> rooms, const std::string& frame);
    void drop(User& user);

    std::function<double()> _now;
    RoomLimits _limits;
    std::unordered_map<std::string, User> _users;
    Rooms _rooms{{MP_LOBBY, Room{}}};
    WaitingList _waiting;
    std::uint64_t _usersAdmitted = 0;
    double _budgetsRenewedAt = 0;
};

}  // namespace server
