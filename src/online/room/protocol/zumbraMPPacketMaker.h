#pragma once

#include <string>

#include "_common/json/JsonFwd.h"

/// Writes the frames that a client sends.
class zumbraMPPacketMaker {
public:
    static std::string connectFirstPacket(const std::string& userData);
    static std::string makeRoomPacket(const std::string& roomData, const std::string& userData);
    static std::string changeRoomPacket(int room, const std::string& userData);
    static std::string changeRoomStatusPacket(int status);
    static std::string directMsgPacket(const std::string& userId, const std::string& text);
    /// `b` and `c` are two forms of new data for the sender, `e` and `f` of new data for the room, and
    /// `g` is the text to relay. Empty ones are left out.
    static std::string roomMsgPacket(const std::string& b, const std::string& c, const std::string& e,
                                     const std::string& f, const std::string& g);
    static std::string getSvrStatusPacket();

    /// The compact form of what a writer has produced.
    static std::string makeJson(const rapidjson::StringBuffer& buffer);
};
