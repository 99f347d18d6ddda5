#pragma once

#include <cstddef>

#include "_common/json/JsonFwd.h"
#include "online/room/protocol/zumbraMPClient.h"

class FrameFields;

/// Applies one received frame to a client's bookkeeping and tells its delegate.
class zumbraMPPacket {
public:
    explicit zumbraMPPacket(zumbraMPClient& client) : _client(client), _rooms(client._structure) {}

    /// False when the frame is refused: it is no JSON, is of an unknown kind, lacks a member or has one
    /// of the wrong type. The delegate then hears nothing. The text ends at `length` or at a zero byte.
    bool parse(const char* text, std::size_t length);

private:
    bool readRoomStatus(FrameFields& frame);
    bool readDirectMsg(FrameFields& frame);
    bool readRoomMsg(FrameFields& frame);
    bool readErrorCode(FrameFields& frame, int kind);
    bool readErrorText(FrameFields& frame);
    bool readUserMoved(FrameFields& frame);
    bool readEnteredRoom(FrameFields& frame);
    bool readListedRoom(const JsonValue& element);
    bool readListedUser(const JsonValue& element);
    bool readSvrStatus(FrameFields& frame, const JsonValue& counts);

    template <class Event, class... Arguments>
    void report(Event event, const Arguments&... arguments) {
        if (_client._pDelegate) (_client._pDelegate->*event)(arguments...);
    }

    zumbraMPClient& _client;
    zumbraMPStructure& _rooms;
};
