#pragma once

#include <memory>
#include <string>

#include "engine/net/WebSocket.h"
#include "online/room/protocol/zumbraMPClient.h"

/// One connection to the room server. Main thread only.
class zumbraMPSvr : public engine::WebSocket::Delegate, public zumbraMPClient {
public:
    /// Ends the connection and every report at once, but deletes the client from the main-thread queue,
    /// so that an owner may let go of it inside one of its own callbacks.
    struct Retire {
        void operator()(zumbraMPSvr* client) const;
    };
    using Handle = std::unique_ptr<zumbraMPSvr, Retire>;

    /// A client that is not connected yet.
    static Handle create(std::string url);

    /// Starts connecting; false without a delegate, or when there is a connection already.
    bool connect(std::string userData);
    bool isOpen() const;
    /// Sends one frame if the connection is open.
    void send(std::string text);
    /// Closes an open connection; `connClosed` follows.
    void close();

    // Each request answers whether it was sent. All are refused unless the connection is open.

    /// Refused inside a room.
    bool makeRoom(const std::string& roomData, const std::string& userData);
    /// Refused from a room to a room and from the lobby to the lobby.
    bool changeRoom(int room, const std::string& userData);
    /// Only for a room's master, and only to another status.
    bool changeRoomStatus(int status);
    bool sendDirectMsg(const std::string& userId, const std::string& text);
    /// See zumbraMPPacketMaker::roomMsgPacket. Refused when all five are empty.
    bool sendRoomMsg(const std::string& b, const std::string& c, const std::string& e, const std::string& f,
                     const std::string& g);
    bool getSvrStatus();

    void onOpen() override;
    void onMessage(const std::string& text) override;
    /// Drops the connection and reports `connClosed`; does nothing when there is none.
    void onClose() override;
    void onError(const std::string& reason) override;

protected:
    explicit zumbraMPSvr(std::string url) : _strUrl(std::move(url)) {}
    ~zumbraMPSvr() override = default;

private:
    bool sendIf(bool isAllowed, std::string frame);
    void dropConnection();

    std::string _strUrl;
    std::unique_ptr<engine::WebSocket> _pSocket;
};
