/*
 * Lets players with equal lobby and criteria find each other through a local socket address,
 * without a server. The room's thread tries to listen at a numbered table; success makes it the
 * host, and otherwise it visits whoever is there. Guests link only to the host, which checks
 * newcomers, sends the roster to all and relays data between guests. Every change of membership
 * ends in setRoster, which turns it into listener calls. The thread holds `_mutex` while it
 * handles messages and gives it up while waiting, which is when send gets its turn.
 */
#include "services/local/games/LocalRoom.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace services {
namespace {

// The first field of each message, and what follows it.
constexpr const char* kHello = "hello";      // To the host: id, name, icon, mask.
constexpr const char* kRefused = "refused";  // To a guest: nothing.
constexpr const char* kRoster = "roster";    // To a guest: id, name and icon of everyone.
constexpr const char* kData = "data";  // The receiver's id (to the host) or the sender's, and the bytes.

// Counts the leading word too: "hello" and four fields.
constexpr std::size_t kHelloFields = 5;
constexpr std::size_t kDataFields = 3;
// Has no leading word of its own, so a roster of two players is 1 + 2 * 3 = 7 fields long.
constexpr std::size_t kPlayerFields = 3;

/// How often in a row an address may be found both taken and unanswered, as it is for a moment at most.
constexpr int kMaxAttempts = 1000;

// Players meet only if user, lobby, opponent limits and variant all agree. The exclusive mask is
// left out, as players with different masks should meet; admit compares it. The result ends in a
// slash, after which run puts the table number.
std::string addressOf(const std::string& lobby, const MatchCriteria& criteria) {
    std::string address = "kivo-room";
    for (const std::size_t part :
         std::initializer_list<std::size_t>{geteuid(), std::hash<std::string>()(lobby), criteria.minOpponents,
                                            criteria.maxOpponents, criteria.variant}) {
        address += '/' + std::to_string(part);
    }
    return address + '/';
}

bool isIn(const Roster& roster, const std::string& id) {
    return std::ranges::find(roster, id, &Player::id) != roster.end();
}

bool isData(const LocalSocket::Message& message) {
    return message.size() == kDataFields && message[0] == kData;
}

}  // namespace

LocalRoom::LocalRoom(const std::string& lobby, Player self, const MatchCriteria& criteria,
                     RoomListener& listener)
    : _address(addressOf(lobby, criteria)),
      _self(std::move(self)),
      _criteria(criteria),
      _listener(listener),
      _thread([this] { run(); }) {}

LocalRoom::~LocalRoom() {
    // Has to happen before the members are destroyed: `_thread` goes first and joins, and a thread
    // still waiting would block that forever.
    _stay.first = {};
}

bool LocalRoom::send(const std::string& participantId, const std::string& bytes) {
    const std::scoped_lock lock(_mutex);
    // The roster never holds the player itself, so sending to one's own id fails, as does sending
    // before the room has started.
    if (!isIn(_roster, participantId)) return false;
    // A guest names the receiver for the host to relay to; the host delivers directly and names
    // itself as the sender.
    return _hostLink ? _hostLink.send({kData, participantId, bytes})
                     : sendToGuest(participantId, _self.id, bytes);
}

void LocalRoom::run() {
    if (!_stay.second) return;
    // A player whom one host refuses tries the next table.
    for (int table = 0, attempts = 0; attempts < kMaxAttempts; ++attempts) {
        const std::string address = _address + std::to_string(table);
        // Fails when the address is taken, which means there may be a host to visit.
        _door = LocalSocket::listen(address);
        if (_door) return host();
        switch (visit(address)) {
            case Visit::Over: return;
            case Visit::Refused: ++table; break;
            // The same table is tried again, since its holder may have just gone and left the
            // address free.
            case Visit::NobodyThere: std::this_thread::sleep_for(std::chrono::milliseconds(1)); break;
        }
    }
    engine::log(engine::LogLevel::Warning, "services", "no room could be opened or entered");
}

std::optional<std::size_t> LocalRoom::waitFor(std::vector<const LocalSocket*> sockets) const {
    // The leave signal takes index 0 and shifts the others by one: of two sockets given, the
    // second is index 2 here and 1 for the caller.
    sockets.insert(sockets.begin(), &_stay.second);
    const std::size_t index = LocalSocket::waitForAny(sockets);
    return index == 0 ? std::nullopt : std::optional(index - 1);
}

// Reports the difference between the old and the new roster, departures before arrivals, with the
// new roster already in place. Callers hold `_mutex`, so a listener must not call send on this
// room directly from these callbacks.
void LocalRoom::setRoster(Roster roster) {
    std::erase_if(roster, [this](const Player& player) { return player.id == _self.id; });
    const Roster before = std::exchange(_roster, std::move(roster));
    for (const Player& player : before) {
        if (isIn(_roster, player.id)) continue;
        _listener.OnP2PDisconnected(_roster, {player, false});
        _listener.OnParticipantStatusChanged(_roster, {player, false});
    }
    for (const Player& player : _roster) {
        if (isIn(before, player.id)) continue;
        _listener.OnParticipantStatusChanged(_roster, {player, true});
        _listener.OnP2PConnected(_roster, {player, true});
    }
    _listener.OnConnectedSetChanged(_roster);
    // True only when the room goes from empty to occupied or back, not when a third player joins
    // two.
    if (before.empty() != _roster.empty()) _listener.OnRoomStatusChanged(_roster);
}

LocalRoom::Visit LocalRoom::visit(const std::string& address) {
    std::unique_lock lock(_mutex);
    _hostLink = LocalSocket::connect(address);
    if (!_hostLink) return Visit::NobodyThere;
    _hostLink.send({kHello, _self.id, _self.name, _self.iconUrl, std::to_string(_criteria.exclusiveMask)});

    bool started = false;
    std::optional<Message> message;
    while (true) {
        // Unlocked only for the wait, so that send can use `_hostLink` meanwhile.
        lock.unlock();
        if (!waitFor({&_hostLink})) return Visit::Over;
        lock.lock();
        message = _hostLink.receive();
        if (!message || message->front() == kRefused) break;
        started = true;
        hearHost(*message);
    }
    _hostLink = {};
    // A link that breaks before any roster makes run try this table again, while a refusal moves
    // it on to the next.
    if (!started) return message ? Visit::Refused : Visit::NobodyThere;
    // Reports everyone as gone, because without its host the room is over.
    setRoster({});
    return Visit::Over;
}

void LocalRoom::hearHost(const Message& message) {
    if (isData(message)) return _listener.OnDataReceived(message[1], message[2]);
    if (message[0] != kRoster) return;
    Roster roster;
    // Takes whole players only: 7 fields give players at 1 and 4, and an incomplete rest is
    // ignored.
    for (std::size_t at = 1; at + kPlayerFields <= message.size(); at += kPlayerFields) {
        roster.push_back({message[at], message[at + 1], message[at + 2]});
    }
    setRoster(std::move(roster));
}

void LocalRoom::host() {
    while (true) {
        // Rebuilt each turn, as guests come and go. The door stands last, so an index equal to the
        // number of guests means a newcomer. Reading without the lock is enough, because only this
        // thread changes these members.
        std::vector<const LocalSocket*> sockets;
        for (const Guest& guest : _guests) sockets.push_back(&guest.link);
        sockets.push_back(&_door);
        const std::optional<std::size_t> ready = waitFor(sockets);
        if (!ready) return;

        const std::scoped_lock lock(_mutex);
        if (ready == _guests.size()) {
            // The newcomer has no id yet and stays out of the roster until its hello is admitted.
            if (LocalSocket link = _door.accept()) _guests.push_back({std::move(link)});
        } else if (const auto guest = std::next(_guests.begin(), *ready); !hearGuest(*guest)) {
            // Read before the erase destroys the guest. One who was never admitted leaves without
            // an announcement.
            const bool wasAdmitted = !guest->player.id.empty();
            _guests.erase(guest);
            if (wasAdmitted) announceGuests();
        }
    }
}

bool LocalRoom::hearGuest(Guest& guest) {
    const std::optional<Message> message = guest.link.receive();
    if (!message) return false;
    // The first message must be a hello, and later ones must be data; anything else ends the link.
    if (guest.player.id.empty()) return admit(guest, *message);
    if (!isData(*message)) return false;

    const std::string& receiver = (*message)[1];
    const std::string& bytes = (*message)[2];
    if (receiver == _self.id) {
        _listener.OnDataReceived(guest.player.id, bytes);
    } else {
        // A message for someone who has just left is dropped, and the sender stays connected.
        sendToGuest(receiver, guest.player.id, bytes);
    }
    return true;
}

bool LocalRoom::admit(Guest& guest, const Message& hello) {
    // When the room has filled up meanwhile, the guest finds the address free again.
    if (!_door || hello.size() != kHelloFields || hello[0] != kHello || hello[1].empty()) return false;

    const Player player{hello[1], hello[2], hello[3]};
    const std::uint64_t mask = std::strtoull(hello[4].c_str(), nullptr, 10);
    // Masks clash when they share a bit: 1 and 2 don't, 3 and 2 do, and 0 clashes with nothing.
    // The guest being admitted is in the list too, but its empty id and zero mask can't match.
    const auto clashes = [&](const Guest& other) {
        return other.player.id == player.id || (other.mask & mask);
    };
    if (player.id == _self.id || (_criteria.exclusiveMask & mask) || std::ranges::any_of(_guests, clashes)) {
        guest.link.send({kRefused});
        return false;
    }
    // Must be set before the announcement, which passes over guests without an id.
    guest.player = player;
    guest.mask = mask;
    announceGuests();
    return true;
}

void LocalRoom::announceGuests() {
    Roster everyone{_self};
    for (const Guest& guest : _guests) {
        if (!guest.player.id.empty()) everyone.push_back(guest.player);
    }
    const std::size_t opponents = everyone.size() - 1;
    // Closing the door frees the address, so the next player to come can open a new room there.
    if (opponents >= _criteria.maxOpponents) _door = {};
    // Holds the start back until enough have come, but not later changes. With a minimum of 2, the
    // first guest hears nothing and the second starts the room; if one then leaves, the other is
    // still told.
    if (opponents < _criteria.minOpponents && _roster.empty()) return;

    Message message{kRoster};
    for (const Player& player : everyone)
        message.insert(message.end(), {player.id, player.name, player.iconUrl});
    for (const Guest& guest : _guests) {
        if (!guest.player.id.empty()) guest.link.send(message);
    }
    setRoster(std::move(everyone));
}

bool LocalRoom::sendToGuest(const std::string& guestId, const std::string& senderId,
                            const std::string& bytes) const {
    const auto guest =
        std::ranges::find_if(_guests, [&](const Guest& one) { return one.player.id == guestId; });
    // False for an unknown guest as well as for a failed send.
    return guest != _guests.end() && guest->link.send({kData, senderId, bytes});
}

}  // namespace services
