// Sending and receiving the messages of a match.

#include "_common/json/JsonRead.h"
#include "_common/json/JsonWrite.h"
#include "_common/text/PlayerName.h"
#include "_common/text/UrlText.h"
#include "_common/time/zumbraTimer.h"
#include "game/GameManager.h"
#include "game/scene/gameScene.h"
#include "online/match/gameCenterMpSvr.h"
#include "online/services/GameCenterManager.h"

namespace {

constexpr const char* kInfoRetryTimer = "1";
constexpr double kInfoRetrySeconds = 0.2;

}  // namespace

void gameCenterMpSvr::send(const GameMessage& message, const std::function<void(bool)>& done) {
    // The two transports answer differently. The game services get a completion tied to _match,
    // which ends with the match; the room server's result is handed to done before send returns.
    // Without a room client nothing is sent and done is not called.
    if (!_bUseRoomSvr) {
        GameCenterManager::getInstance()->sendPacketTo(_opInfo.id, static_cast<std::uint8_t>(message.type),
                                                       message.payload, _match.guard(done));
    } else if (_pMpSvr) {
        done(_pMpSvr->sendRoomMsg("", "", "", "", message.toText()));
    }
}

void gameCenterMpSvr::sendOrDisconnect(const GameMessage& message) {
    send(message, [](bool sent) {
        // The scene is looked up when the answer comes, as it may be gone by then.
        if (!sent && gameScene::_this) gameScene::_this->disconnected();
    });
}

void gameCenterMpSvr::sendMyInfo() {
    // The game services tell the opponent my name and picture themselves.
    send({PACKET_MY_INFO, gameManager().MyOnlineGameData.makeJsonStr(_bUseRoomSvr)}, [this](bool sent) {
        if (sent) {
            // With the counter at 0, a later failed send counts down to -1 and starts no timer.
            _nSendRetry = 0;
            OnReady();
        } else if (!_bUseRoomSvr && --_nSendRetry > 0) {
            // The counter falls before it is tested, so from MAX_INFO_SENDS, 20, there are at most
            // 20 sends: the first and 19 repeats, 0.2 seconds apart.
            zumbraTimer::startTimer(kInfoRetryTimer, kInfoRetrySeconds, false,
                                    _match.guard([this] { sendMyInfo(); }));
        }
    });
}

void gameCenterMpSvr::sendMyPutPosPacket(int moveNo, KIVO::POS pos) {
    sendOrDisconnect({PACKET_PUT_STONE, writeJsonObject([&](JsonWriter& writer) {
                          putJson(writer, "no", moveNo);
                          putJson(writer, "pos", pos.code());
                      })});
}

void gameCenterMpSvr::sendPacketCmd(int cmd) {
    if (!_bUseRoomSvr) _nCmd = cmd;
    sendOrDisconnect({cmd});
}

std::string gameCenterMpSvr::makeZBPacketMsg(int cmd) {
    return writeJsonObject([cmd](JsonWriter& writer) { putJson(writer, "cmd", cmd); });
}

// Reads what sendMyPutPosPacket writes. On false, moveNo and pos keep their old values.
bool gameCenterMpSvr::parseDolPutPacket(const std::string& payload, int& moveNo, KIVO::POS& pos) {
    JsonDocument move;
    if (!parseJson(payload, move) || !move.IsObject() || !move.HasMember("no") || !move.HasMember("pos")) {
        return false;
    }
    moveNo = getJsonInt32Value(move, "no");
    pos = KIVO::POS::fromCode(getJsonInt32Value(move, "pos", -1));
    return true;
}

bool gameCenterMpSvr::zbParseRcvMsg(const std::string& senderId, const std::string& text) {
    const std::optional<GameMessage> message = GameMessage::fromText(text);
    if (!message || !isPlayer(senderId)) return false;
    // The identity must be read before OnDataReceived, which sets _bOpInfoReceived; from then on
    // readOpponentIdentity refuses, so a repeated record changes neither _opInfo nor _strSenderId.
    if (message->type == PACKET_MY_INFO && !readOpponentIdentity(senderId, message->payload)) return false;
    _strSenderId = senderId;
    OnDataReceived(message->type, message->payload);
    return true;
}

bool gameCenterMpSvr::readOpponentIdentity(const std::string& senderId, const std::string& payload) {
    JsonDocument info;
    if (_bWatching || _bOpInfoReceived || !parseJson(payload, info)) return false;
    _opInfo = {
        .id = senderId,
        .name = cutName(getJsonStringValue(info, "uno")),
        .customName = cutName(URLdecode(getJsonStringValue(info, "unc"))),
        .imgUrl = getJsonStringValue(info, "iuo"),
        .customImgUrl = getJsonStringValue(info, "iuc"),
    };
    return true;
}

void gameCenterMpSvr::OnDataReceived(int type, const std::string& payload) {
    if (type == PACKET_MY_INFO) {
        // Once a match: a second one would start the game anew.
        if (_bOpInfoReceived || !_opGameData.parse(payload)) return;
        // Set before OnReady, which may start the game. A record that fails to parse leaves it
        // unset, so a later one can still count.
        _bOpInfoReceived = true;
        OnReady();
        return;
    }
    // The opponent's game can begin before mine, and its first move must not be lost.
    if (_bOpInfoReceived && !_bStarted) return _vecEarlyMessage.push_back({type, payload});
    // While watching, zbParseRcvMsg refuses records, so they do not set _bOpInfoReceived and
    // messages pass the queue by.
    if (!gameScene::_this) return;
    if (type != PACKET_PUT_STONE) return gameScene::_this->receivePacketCmd(type);

    int moveNo = 0;
    KIVO::POS pos;
    // A malformed move is dropped without a word to the scene.
    if (parseDolPutPacket(payload, moveNo, pos)) gameScene::_this->putDolOnlineOp(moveNo, pos);
}
