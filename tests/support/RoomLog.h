/*
 * Gathers room events in one text that a test can compare or search. The mutex lets events arrive
 * on one thread while the test reads on another.
 */
#pragma once

#include <mutex>
#include <string>

#include "services/Rooms.h"

/// Notes who comes to a game-services room, who leaves it and what they send: "+ann ann:hello -ann ".
class RoomLog final : public services::RoomListener {
public:
    // Returns a copy, as the text may grow as soon as the lock is released.
    std::string text() const {
        const std::scoped_lock lock(_mutex);
        return _text;
    }
    // has("+") is true once anyone has come. It takes no lock itself, since text() does and the
    // mutex is not recursive.
    bool has(const std::string& part) const { return text().find(part) != std::string::npos; }

private:
    using Roster = services::Roster;
    using Participant = services::Participant;

    void OnRoomStatusChanged(const Roster&) override {}
    void OnConnectedSetChanged(const Roster&) override {}
    void OnParticipantStatusChanged(const Roster&, const Participant&) override {}
    void OnP2PConnected(const Roster&, const Participant& other) override { note('+' + other.player.id); }
    void OnP2PDisconnected(const Roster&, const Participant& other) override { note('-' + other.player.id); }
    void OnDataReceived(const std::string& sender, const std::string& bytes) override {
        note(sender + ':' + bytes);
    }

    void note(const std::string& event) {
        const std::scoped_lock lock(_mutex);
        _text += event + ' ';
    }

    mutable std::mutex _mutex;
    std::string _text;
};
