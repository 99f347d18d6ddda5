/*
 * Parses a received frame, picks a reader by its member a, and lets that reader check the fields,
 * update the room bookkeeping and report to the delegate. The order of update and report matters,
 * because the delegate may look at the bookkeeping, or end the connection, while it handles a
 * report. A true result does not mean that something was done: a message for another room is
 * accepted and ignored.
 */
#include "online/room/protocol/zumbraMPPacket.h"

#include <algorithm>
#include <cstring>

#include "_common/json/JsonRead.h"
#include "online/room/protocol/FrameFields.h"

bool zumbraMPPacket::parse(const char* text, std::size_t length) {
    JsonDocument document;
    if (!parseJson({text, strnlen(text, length)}, document)) return false;

    FrameFields frame(document);
    // A missing or non-integer kind reads as 0, which falls to default and is refused; the error
    // kinds 7 to 10 share one reader there.
    switch (const int kind = frame.integer("a")) {
        case MP_ROOM_STATUS: return readRoomStatus(frame);
        case MP_DIRECT_MSG: return readDirectMsg(frame);
        case MP_ROOM_MSG: return readRoomMsg(frame);
        case MP_USER_MOVED: return readUserMoved(frame);
        case MP_ENTERED_ROOM: return readEnteredRoom(frame);
        case MP_ERROR_TEXT: return readErrorText(frame);
        case MP_SVR_STATUS: return readSvrStatus(frame, getJsonMember(document, "r"));
        default: return kind >= MP_ERROR_FIRST && kind <= MP_ERROR_LAST && readErrorCode(frame, kind);
    }
}

bool zumbraMPPacket::readRoomStatus(FrameFields& frame) {
    const int room = frame.natural("d");
    const int oldStatus = frame.integer("j", 0);
    const int newStatus = frame.integer("k", 0);
    // Two missing statuses read as 0 and 0, so such a frame is refused as no change.
    if (!frame.isValid() || room == MP_LOBBY || oldStatus == newStatus) return false;

    _rooms.changedRoomStatus(room, newStatus);
    report(&zumbraMPSvrDelegate::changedRoomStatus, room, newStatus);
    return true;
}

bool zumbraMPPacket::readDirectMsg(FrameFields& frame) {
    const std::string sender = frame.text("i");
    const std::string senderData = frame.text("b");
    const std::string message = frame.text("p");
    if (frame.isValid()) report(&zumbraMPSvrDelegate::rcvMsg, sender, senderData, message);
    return frame.isValid();
}

bool zumbraMPPacket::readRoomMsg(FrameFields& frame) {
    const std::string sender = frame.text("i");
    const int room = frame.natural("d");
    const std::string formB = frame.text("b", "");
    const std::string formC = frame.text("c", "");
    const std::string formE = frame.text("e", "");
    const std::string formF = frame.text("f", "");
    const std::string message = frame.text("p", "");
    if (!frame.isValid()) return false;
    if (room != _rooms.myRoomNo) return true;

    // Data goes in before the message is reported, so a listed sender who gave only formC is
    // reported with what is stored by then. A sender with neither an entry nor formB is reported
    // with empty data.
    _rooms.updateUserData(sender, formB, formC);
    _rooms.updateRoomData(formE, formF);
    if (!message.empty()) {
        report(&zumbraMPSvrDelegate::rcvMsg, sender, formB.empty() ? _rooms.getUserData(sender) : formB,
               message);
    }
    return true;
}

bool zumbraMPPacket::readErrorCode(FrameFields& frame, int kind) {
    const unsigned code = frame.count("d");
    if (frame.isValid()) report(&zumbraMPSvrDelegate::rcvErrorCode, kind, std::to_string(code));
    return frame.isValid();
}

bool zumbraMPPacket::readErrorText(FrameFields& frame) {
    const std::string text = frame.text("i");
    if (frame.isValid()) report(&zumbraMPSvrDelegate::rcvErrorCode, MP_ERROR_TEXT, text);
    return frame.isValid();
}

bool zumbraMPPacket::readUserMoved(FrameFields& frame) {
    const std::string userId = frame.text("i");
    const int from = frame.integer("j", MP_NO_ROOM);
    const int to = frame.integer("k", MP_NO_ROOM);
    const std::string userData = frame.text("b", "");
    // Missing rooms read as -1, so a frame that names neither is refused.
    if (!frame.isValid() || from == to) return false;

    // A departure is reported while the user is still listed, an arrival only after the user has
    // been added; a delegate that counts users at an arrival thus finds the newcomer included.
    if (from == _rooms.myRoomNo) {
        report(&zumbraMPSvrDelegate::userRoomChanged, userId, from, to);
        // The delegate has ended the connection. Going on would take a move to no room for an arrival.
        if (from != _rooms.myRoomNo) return true;
    }
    _rooms.userRoomChanged(userId, userData, from, to);
    if (to == _rooms.myRoomNo) report(&zumbraMPSvrDelegate::userRoomChanged, userId, from, to);
    report(&zumbraMPSvrDelegate::userRoomChangedFinish);
    return true;
}

bool zumbraMPPacket::readEnteredRoom(FrameFields& frame) {
    const int room = frame.natural("d");
    const std::string roomData = frame.text("e");
    if (!frame.isValid()) return false;

    // The two required members are checked before the old room's bookkeeping is wiped.
    _rooms.clear(room, roomData);
    const auto addRoom = [this](const JsonValue& element) { return readListedRoom(element); };
    const auto addUser = [this](const JsonValue& element) { return readListedUser(element); };
    if (room == MP_LOBBY && !std::ranges::all_of(frame.elements("o"), addRoom)) return false;
    // A list of the wrong type reads as empty and satisfies all_of, so isValid has to be asked
    // again; this catches o as well as n.
    if (!std::ranges::all_of(frame.elements("n"), addUser) || !frame.isValid()) return false;

    // Must come before the client's own entry is added: an empty list here means that nobody else
    // is listed in the private room, and the client's own data becomes the master's.
    if (room > MP_LAST_PUBLIC_ROOM && _rooms.userList.empty()) _rooms.masterUserData = _client._strUserData;
    // The client counts itself under an empty id. With one listed user, userList then holds 2
    // entries.
    _rooms.setUserData("", "");
    report(&zumbraMPSvrDelegate::myRoomChanged, room);
    return true;
}

bool zumbraMPPacket::readListedRoom(const JsonValue& element) {
    FrameFields fields(element);
    // Missing numbers read as 0; a negative one refuses the element, and with it the whole frame.
    const int room = fields.natural("d", 0);
    const zumbraMPStructure::ROOM info{.status = fields.natural("l", 0),
                                       .userCount = fields.natural("m", 0),
                                       .isPrivate = fields.natural("h", 0) != 0};
    if (fields.isValid()) _rooms.addRoomInfo(room, info);
    return fields.isValid();
}

bool zumbraMPPacket::readListedUser(const JsonValue& element) {
    if (!element.IsObject() || element.MemberCount() != 1) return false;
    const auto& [id, data] = *element.MemberBegin();
    if (!data.IsString()) return false;
    // An empty id is passed over, not refused: it is kept for the client's own entry.
    if (id.GetStringLength() > 0) {
        _rooms.setUserData({id.GetString(), id.GetStringLength()},
                           {data.GetString(), data.GetStringLength()});
    }
    return true;
}

bool zumbraMPPacket::readSvrStatus(FrameFields& frame, const JsonValue& counts) {
    const unsigned q = frame.count("q");
    if (!frame.isValid() || !counts.IsObject()) return false;

    unsigned total = 0;
    for (const auto& member : counts.GetObject()) {
        if (!member.value.IsUint()) return false;
        // Counts of 3 and 4 give a total of 7, whatever the members are called.
        total += member.value.GetUint();
    }
    report(&zumbraMPSvrDelegate::totalUserCnt, q, total);
    return true;
}
