/*
 * Carries requests and reports over one web socket. A request is checked against the room
 * bookkeeping and the connection, then sent as a frame; incoming text goes to a parser that works
 * on this client. The socket lives from `connect` until `dropConnection`, which resets the
 * bookkeeping with it, so a closed client can connect again.
 */
#include "online/room/zumbraMPSvr.h"

#include "engine/core/Scheduler.h"
#include "online/room/protocol/zumbraMPPacket.h"
#include "online/room/protocol/zumbraMPPacketMaker.h"

// The delegate is cleared first, so nothing that happens while the connection is dropped can still
// reach it.
void zumbraMPSvr::Retire::operator()(zumbraMPSvr* client) const {
    client->_pDelegate = nullptr;
    client->dropConnection();
    // The client goes with the task, so also when the queue is dropped without being run.
    const std::shared_ptr<zumbraMPSvr> last(client, [](zumbraMPSvr* retired) { delete retired; });
    engine::runOnMainThread([last] {});
}

zumbraMPSvr::Handle zumbraMPSvr::create(std::string url) {
    return Handle(new zumbraMPSvr(std::move(url)));
}

bool zumbraMPSvr::connect(std::string userData) {
    // Refused before the user data is stored, so a second call cannot change what `onOpen` is
    // about to send.
    if (!_pDelegate || _pSocket) return false;
    _strUserData = std::move(userData);
    _pSocket = std::make_unique<engine::WebSocket>(*this, _strUrl);
    return true;
}

bool zumbraMPSvr::isOpen() const {
    return _pSocket && _pSocket->state() == engine::WebSocket::State::Open;
}

void zumbraMPSvr::send(std::string text) {
    if (isOpen()) _pSocket->send(std::move(text));
}

void zumbraMPSvr::close() {
    if (isOpen()) _pSocket->close();
}

bool zumbraMPSvr::makeRoom(const std::string& roomData, const std::string& userData) {
    const bool sent =
        sendIf(_structure.myRoomNo <= MP_LOBBY, zumbraMPPacketMaker::makeRoomPacket(roomData, userData));
    // Kept only once the request is sent; a refused one leaves the earlier data in place.
    if (sent) _strUserData = userData;
    return sent;
}

bool zumbraMPSvr::changeRoom(int room, const std::string& userData) {
    // Moving from room 3 to room 5 therefore takes two requests, first to the lobby and then to
    // room 5.
    const bool roomToRoom = room > MP_LOBBY && _structure.myRoomNo > MP_LOBBY;
    const bool lobbyToLobby = room == MP_LOBBY && _structure.myRoomNo == MP_LOBBY;
    const bool sent =
        sendIf(!roomToRoom && !lobbyToLobby, zumbraMPPacketMaker::changeRoomPacket(room, userData));
    if (sent) _strUserData = userData;
    return sent;
}

bool zumbraMPSvr::changeRoomStatus(int status) {
    return sendIf(
        _structure.myRoomNo != MP_LOBBY && status != _structure.myRoomStatus && _structure.isMaster(),
        zumbraMPPacketMaker::changeRoomStatusPacket(status));
}

bool zumbraMPSvr::sendDirectMsg(const std::string& userId, const std::string& text) {
    return sendIf(true, zumbraMPPacketMaker::directMsgPacket(userId, text));
}

bool zumbraMPSvr::sendRoomMsg(const std::string& b, const std::string& c, const std::string& e,
                              const std::string& f, const std::string& g) {
    const bool isBlank = b.empty() && c.empty() && e.empty() && f.empty() && g.empty();
    return sendIf(!isBlank, zumbraMPPacketMaker::roomMsgPacket(b, c, e, f, g));
}

bool zumbraMPSvr::getSvrStatus() {
    return sendIf(true, zumbraMPPacketMaker::getSvrStatusPacket());
}

void zumbraMPSvr::onOpen() {
    send(zumbraMPPacketMaker::connectFirstPacket(_strUserData));
}

void zumbraMPSvr::onMessage(const std::string& text) {
    // Text that does not parse ends the connection.
    if (!zumbraMPPacket(*this).parse(text.data(), text.size())) close();
}

void zumbraMPSvr::onClose() {
    // An error followed by a close reports `connClosed` once, because the first of them has
    // already removed the socket.
    if (!_pSocket) return;
    // Dropped before the report, so that the delegate may call `connect` from inside `connClosed`,
    // which is refused while a socket exists.
    dropConnection();
    if (_pDelegate) _pDelegate->connClosed();
}

void zumbraMPSvr::onError(const std::string&) {
    onClose();
}

bool zumbraMPSvr::sendIf(bool isAllowed, std::string frame) {
    if (!isAllowed || !isOpen()) return false;
    send(std::move(frame));
    return true;
}

void zumbraMPSvr::dropConnection() {
    _pSocket.reset();
    _structure.clear(MP_NO_ROOM, "");
}
