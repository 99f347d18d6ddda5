// Real-time rooms and their packets: a type byte, then the text in UTF-16, low byte first.

#include "engine/core/Scheduler.h"
#include "engine/core/Utf.h"
#include "online/match/gameCenterMpSvrDelegate.h"
#include "online/services/GameCenterManager.h"
#include "online/services/googlePlayEngine.h"

namespace {

// Added to the caller's variant, so variant 0 is requested as 3. Players must use the same offset
// to be matched with each other.
constexpr unsigned kVariantOffset = 3;

// Type 7 with the text "A" becomes the three bytes 07 41 00.
std::string makePacket(std::uint8_t type, const std::string& text) {
    std::string packet(1, static_cast<char>(type));
    for (const char16_t unit : engine::toUtf16(text)) {
        packet += static_cast<char>(unit & 0xff);
        packet += static_cast<char>(unit >> 8);
    }
    return packet;
}

std::string textOfPacket(const std::string& packet) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed, which would
    // spoil the upper bits when two are joined.
    const auto byteAt = [&](std::size_t index) { return static_cast<std::uint8_t>(packet[index]); };
    std::u16string units;
    // Starts behind the type byte and stops when no full pair is left, so a stray last byte is
    // dropped.
    for (std::size_t at = 1; at + 1 < packet.size(); at += 2) {
        units += static_cast<char16_t>(byteAt(at) | byteAt(at + 1) << 8);
    }
    return engine::toUtf8(units);
}

}  // namespace

void googlePlayEngine::QuickMatch(unsigned minPlayers, unsigned maxPlayers, unsigned variant,
                                  std::uint64_t exclusiveBitMask) {
    if (!isSignedIn()) return;
    // Comes before the new token, because leaving revokes the lifetime that guards the room's
    // notices.
    LeaveGame();
    _roomLifetime.token();  // Made here, so that the room's thread only reads it.
    session()->rooms().quickMatch({minPlayers, maxPlayers, variant + kVariantOffset, exclusiveBitMask},
                                  *this);
}

void googlePlayEngine::LeaveGame() {
    if (session()) session()->rooms().leave();
    _roomLifetime.revoke();
    _room.clear();
}

void googlePlayEngine::sendPacketTo(const std::string& participantId, std::uint8_t type,
                                    const std::string& text, Completion done) {
    if (isSignedIn())
        session()->rooms().send(participantId, makePacket(type, text), answering(std::move(done)));
}

void googlePlayEngine::sendPacket(std::uint8_t type, const std::string& text, const Completion& done) {
    // `done` is called for each packet sent, so with three players in the roster it can answer
    // three times.
    for (const services::Player& player : _room) sendPacketTo(player.id, type, text, done);
}

void googlePlayEngine::OnP2PConnected(const services::Roster& room,
                                      const services::Participant& participant) {
    // The player's details are copied into the notice, as the references may not outlive this
    // call.
    tellRoomDelegate(room, [player = infoOf(participant.player)](gameCenterMpSvrDelegate& delegate) {
        delegate.OnOtherPlayerChanged(true, player);
    });
}

void googlePlayEngine::OnParticipantStatusChanged(const services::Roster& room,
                                                  const services::Participant& participant) {
    tellRoomDelegate(room, [participant](gameCenterMpSvrDelegate& delegate) {
        // A participant who has not joined is reported as gone.
        if (participant.joined) return delegate.OnJoined();
        delegate.OnOtherPlayerChanged(false, infoOf(participant.player));
    });
}

void googlePlayEngine::OnDataReceived(const std::string&, const std::string& bytes) {
    // Without a first byte there is no type to read. A packet of just one byte passes, with empty
    // text.
    if (bytes.empty()) return;
    tellRoomDelegate(std::nullopt, [bytes](gameCenterMpSvrDelegate& delegate) {
        delegate.OnDataReceived(static_cast<std::uint8_t>(bytes.front()), textOfPacket(bytes));
    });
}

void googlePlayEngine::tellRoomDelegate(std::optional<services::Roster> room,
                                        std::function<void(gameCenterMpSvrDelegate&)> notice) {
    engine::runOnMainThread(_roomLifetime.guard([this, room = std::move(room), notice = std::move(notice)] {
        // The roster is replaced on the main thread, where sendPacket reads it, and before the
        // delegate is told, so an answer sent from the notice reaches the current players.
        if (room) _room = *room;
        // Looked up when the notice runs, so a delegate changed in the meantime is respected; with
        // none set, the notice is dropped.
        if (gameCenterMpSvrDelegate* const delegate = _owner.getRoomDelegate()) notice(*delegate);
    }));
}
