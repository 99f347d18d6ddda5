/*
 * Builds the JSON frames for the server, one function per kind. FrameWriter opens the object and
 * writes the kind, the caller chains the members it needs, and finish closes the object and
 * returns the compact text. Member names can differ by direction: a relayed text leaves as g and
 * arrives as p.
 */
#include "online/room/protocol/zumbraMPPacketMaker.h"

#include "_common/json/JsonWrite.h"
#include "online/room/protocol/RoomProtocol.h"

namespace {

// Good for one frame: finish closes the object, so nothing can be put after it.
class FrameWriter {
public:
    explicit FrameWriter(TMP_PACKET_TYPE kind) {
        _writer.SetIndent(' ', 0);
        _writer.StartObject();
        put("a", kind);
    }

    FrameWriter& put(const char* name, const auto& value) {
        putJson(_writer, name, value);
        return *this;
    }

    FrameWriter& putUnlessEmpty(const char* name, const std::string& text) {
        return text.empty() ? *this : put(name, text);
    }

    std::string finish() {
        _writer.EndObject();
        return zumbraMPPacketMaker::makeJson(_buffer);
    }

private:
    // Declared before _writer, which is built on it and writes into it.
    rapidjson::StringBuffer _buffer;
    JsonWriter _writer{_buffer};
};

}  // namespace

std::string zumbraMPPacketMaker::connectFirstPacket(const std::string& userData) {
    return FrameWriter(MP_CONNECT).put("b", userData).finish();
}

std::string zumbraMPPacketMaker::makeRoomPacket(const std::string& roomData, const std::string& userData) {
    return FrameWriter(MP_MAKE_ROOM).put("e", roomData).putUnlessEmpty("i", userData).finish();
}

std::string zumbraMPPacketMaker::changeRoomPacket(int room, const std::string& userData) {
    return FrameWriter(MP_CHANGE_ROOM).put("d", room).putUnlessEmpty("i", userData).finish();
}

std::string zumbraMPPacketMaker::changeRoomStatusPacket(int status) {
    return FrameWriter(MP_ROOM_STATUS).put("h", status).finish();
}

std::string zumbraMPPacketMaker::directMsgPacket(const std::string& userId, const std::string& text) {
    // Unlike in a room message, g is written even when the text is empty.
    return FrameWriter(MP_DIRECT_MSG).put("i", userId).put("g", text).finish();
}

std::string zumbraMPPacketMaker::roomMsgPacket(const std::string& b, const std::string& c,
                                               const std::string& e, const std::string& f,
                                               const std::string& g) {
    // With only g given, as hi, the frame holds just a as 6 and g as hi.
    return FrameWriter(MP_ROOM_MSG)
        .putUnlessEmpty("b", b)
        .putUnlessEmpty("c", c)
        .putUnlessEmpty("e", e)
        .putUnlessEmpty("f", f)
        .putUnlessEmpty("g", g)
        .finish();
}

std::string zumbraMPPacketMaker::getSvrStatusPacket() {
    return FrameWriter(MP_SVR_STATUS).finish();
}

std::string zumbraMPPacketMaker::makeJson(const rapidjson::StringBuffer& buffer) {
    return zipJson(buffer, false);
}
