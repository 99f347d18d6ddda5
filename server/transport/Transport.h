#pragma once

#include <memory>

#include "server/ServerOptions.h"

namespace server {

class GameApi;

/// The server's sockets: HTTPS on one port, secure web sockets on the other.
class Transport {
public:
    /// Takes both ports; connections queue up until start(). Throws std::runtime_error.
    explicit Transport(const ServerOptions& options);
    /// Ends the thread and cuts every connection, without telling the services.
    ~Transport();

    /// Starts the one thread from which both services are used from now on. They have to outlive this
    /// object. Throws std::runtime_error when the certificate is unusable.
    void start(const CertificateFiles& certificate, GameApi& api, RoomService& rooms);

    int apiPort() const;
    int roomPort() const;

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

}  // namespace server
