#pragma once

#include <list>
#include <mutex>
#include <thread>

#include "services/Rooms.h"
#include "services/local/games/LocalSocket.h"

namespace services {

/// One player's stay in a room on this machine, with a thread of its own. Whoever first takes the address
/// of a lobby and criteria is the host: it admits the others, tells them who is there and passes their
/// messages on. It gives the address up when the room is full, and the room ends when it leaves.
class LocalRoom {
public:
    LocalRoom(const std::string& lobby, Player self, const MatchCriteria& criteria, RoomListener& listener);
    ~LocalRoom();

    /// False when there is no such participant, or the message is too long. Any thread.
    bool send(const std::string& participantId, const std::string& bytes);

private:
    using Message = LocalSocket::Message;

    struct Guest {
        LocalSocket link;
        /// Without an id until admitted.
        Player player = {};
        std::uint64_t mask = 0;
    };

    enum class Visit { Over, Refused, NobodyThere };

    void run();
    /// The index of a socket that can be read; nothing when it is time to leave.
    std::optional<std::size_t> waitFor(std::vector<const LocalSocket*> sockets) const;
    void setRoster(Roster roster);

    Visit visit(const std::string& address);
    void hearHost(const Message& message);

    void host();
    /// False when the guest has gone or is sent away.
    bool hearGuest(Guest& guest);
    bool admit(Guest& guest, const Message& hello);
    void announceGuests();
    bool sendToGuest(const std::string& guestId, const std::string& senderId, const std::string& bytes) const;

    const std::string _address;
    const Player _self;
    const MatchCriteria _criteria;
    RoomListener& _listener;
    /// Closing the first end tells the thread, which watches the second, to leave.
    std::pair<LocalSocket, LocalSocket> _stay = LocalSocket::pair();
    LocalSocket _door;

    std::mutex _mutex;  ///< Held by the thread while it changes the three below, and by `send`.
    LocalSocket _hostLink;
    std::list<Guest> _guests;
    Roster _roster;

    std::jthread _thread;
};

}  // namespace services
