#pragma once

#include <string>

#include "online/room/protocol/zumbraMPPacketMaker.h"

/// What a game client sends, written by the game's own code.
namespace test {

inline std::string connectFrame(const std::string& userData) {
    return zumbraMPPacketMaker::connectFirstPacket(userData);
}

inline std::string gameFrame(const std::string& message) {
    return zumbraMPPacketMaker::roomMsgPacket("", "", "", "", message);
}

inline std::string stoneMessage(int number, int point) {
    return R"(2|{"no":)" + std::to_string(number) + R"(,"pos":)" + std::to_string(point) + "}";
}

}  // namespace test
