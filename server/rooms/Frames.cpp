/*
 * Translates between the JSON frames of the room protocol and the server's own types. Incoming
 * frames pass through parseRequest(), which reads the members of their kind and then checks the
 * whole; the functions in `frames` build the outgoing ones as text and send nothing themselves.
 * The one-letter members depend on the kind of frame, and some differ between the two directions.
 */
#include "server/rooms/Frames.h"

#include <algorithm>

#include "_common/json/JsonRead.h"
#include "_common/json/JsonWrite.h"
#include "engine/core/Utf.h"
#include "online/room/protocol/FrameFields.h"

namespace server {
namespace {

/// User data is repeated to everyone who enters a room, so it has to stay small.
constexpr std::size_t kMaxUserDataBytes = 256;

/// An escape can spell half a surrogate pair. Relayed, that would end the receiver's connection.
bool isWellFormed(const std::string& text) {
    // Malformed text does not survive the trip to UTF-32 and back unchanged, so a difference gives
    // it away.
    return engine::toUtf8(engine::toUtf32(text)) == text;
}

// The limit applies to both forms of the user data together: 200 and 56 bytes pass, 200 and 57 do
// not. Room data and text are checked for their encoding, not for their size.
bool isFitToRelay(const Request& request) {
    const auto& [userFirst, userSecond] = request.userData;
    const auto& [roomFirst, roomSecond] = request.roomData;
    return userFirst.size() + userSecond.size() <= kMaxUserDataBytes &&
           std::ranges::all_of(std::array{userFirst, userSecond, roomFirst, roomSecond, request.text},
                               isWellFormed);
}

// A member read with a default may be absent; one read without it is mandatory. A missing one does
// not stop the reading here, so the result counts only once the caller has asked isValid().
std::optional<Request> readRequest(FrameFields& in) {
    using enum Request::Kind;
    switch (in.integer("a")) {
        case MP_CONNECT: return Request{.kind = Connect, .userData = {in.text("b")}};
        case MP_MAKE_ROOM:
            return Request{.kind = MakeRoom, .userData = {in.text("i", "")}, .roomData = {in.text("e")}};
        case MP_CHANGE_ROOM:
            return Request{.kind = ChangeRoom, .userData = {in.text("i", "")}, .room = in.integer("d")};
        case MP_ROOM_STATUS: return Request{.kind = ChangeStatus, .status = in.integer("h")};
        case MP_DIRECT_MSG:
            return Request{.kind = DirectMessage, .recipient = in.text("i"), .text = in.text("g")};
        case MP_ROOM_MSG:
            // The one kind that fills both forms of a change. All its members are optional, and an
            // empty one means no change.
            return Request{.kind = RoomMessage,
                           .userData = {in.text("b", ""), in.text("c", "")},
                           .roomData = {in.text("e", ""), in.text("f", "")},
                           .text = in.text("g", "")};
        case MP_SVR_STATUS: return Request{.kind = ServerStatus};
        default: return std::nullopt;
    }
}

std::string writeFrame(TMP_PACKET_TYPE kind, const JsonEmitter& writeMembers) {
    return writeJsonObject([&](JsonWriter& out) {
        putJson(out, "a", kind);
        writeMembers(out);
    });
}

// Leaves the member out where the sender gave no value, so receivers do not take an empty text for
// a new one.
void putUnlessEmpty(JsonWriter& out, std::string_view name, const std::string& text) {
    if (!text.empty()) putJson(out, name, text);
}

void putRoomList(JsonWriter& out, const Rooms& rooms) {
    const JsonArrayScope list(out, "o");
    for (const auto& [number, room] : rooms) {
        // The lobby is itself an entry of `rooms`, but not one to offer in the list.
        if (number == MP_LOBBY) continue;
        const JsonObjectScope entry(out);
        putJson(out, "d", number);
        putJson(out, "l", room.status);
        putJson(out, "m", room.users.size());
        putJsonFlag(out, "h", room.isPrivate());
    }
}

}  // namespace

void DataChange::applyTo(std::string& data) const {
    // The first form wins when both are given; with both empty, `data` stays. A message can
    // therefore replace data but not clear it.
    if (const std::string& value = first.empty() ? second : first; !value.empty()) data = value;
}

std::optional<Request> parseRequest(std::string_view frame) {
    JsonDocument object;
    if (!parseJson(frame, object)) return std::nullopt;

    FrameFields fields(object);
    auto request = readRequest(fields);
    // The order matters: isValid() speaks for the members that readRequest() has read, and the
    // fitness test needs a request to look at.
    if (!request || !fields.isValid() || !isFitToRelay(*request)) return std::nullopt;
    return request;
}

namespace frames {

std::string enteredRoom(const Room& room, const Rooms& rooms) {
    return writeFrame(MP_ENTERED_ROOM, [&](JsonWriter& out) {
        putJson(out, "d", room.number);
        putJson(out, "e", room.data());
        // Comes before the user array, which stays open until the lambda ends and would otherwise
        // take in the list.
        if (room.number == MP_LOBBY) putRoomList(out, rooms);

        const JsonArrayScope users(out, "n");
        for (const User* user : room.users) {
            const JsonObjectScope entry(out);
            // The user's id serves as the member's name, so each entry is an object with a single
            // member, id to data.
            putJson(out, user->id, user->data);
        }
    });
}

std::string userMoved(const User& user, int from, int to) {
    return writeFrame(MP_USER_MOVED, [&](JsonWriter& out) {
        putJson(out, "i", user.id);
        putJson(out, "j", from);
        putJson(out, "k", to);
        putJson(out, "b", user.data);
    });
}

// Here "j" and "k" are the old and new status, while in userMoved() they are room numbers.
std::string statusChanged(int room, int from, int to) {
    return writeFrame(MP_ROOM_STATUS, [&](JsonWriter& out) {
        putJson(out, "d", room);
        putJson(out, "j", from);
        putJson(out, "k", to);
    });
}

// "i" names the sender here but the recipient in the client's request, and the text that came in
// as "g" goes out as "p".
std::string directMessage(const User& sender, std::string_view text) {
    return writeFrame(MP_DIRECT_MSG, [&](JsonWriter& out) {
        putJson(out, "i", sender.id);
        putJson(out, "b", sender.data);
        putJson(out, "p", text);
    });
}

std::string roomMessage(const User& sender, const Request& message) {
    return writeFrame(MP_ROOM_MSG, [&](JsonWriter& out) {
        putJson(out, "i", sender.id);
        // Taken from the sender, because a room message leaves `message.room` at MP_NO_ROOM.
        putJson(out, "d", sender.room);
        putUnlessEmpty(out, "b", message.userData.first);
        putUnlessEmpty(out, "c", message.userData.second);
        putUnlessEmpty(out, "e", message.roomData.first);
        putUnlessEmpty(out, "f", message.roomData.second);
        putUnlessEmpty(out, "p", message.text);
    });
}

std::string serverStatus(std::size_t userCount, const Rooms& rooms) {
    return writeFrame(MP_SVR_STATUS, [&](JsonWriter& out) {
        putJson(out, "q", userCount);
        const JsonObjectScope counts(out, "r");
        // JSON names are texts, so the room number is converted; the lobby is counted like the
        // other rooms.
        for (const auto& [number, room] : rooms) putJson(out, std::to_string(number), room.users.size());
    });
}

std::string error(std::string_view text) {
    // In this kind "i" carries the text, not a user's id.
    return writeFrame(MP_ERROR_TEXT, [&](JsonWriter& out) { putJson(out, "i", text); });
}

}  // namespace frames
}  // namespace server
