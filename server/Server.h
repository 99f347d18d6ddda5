#pragma once

#include <filesystem>
#include <memory>

#include "server/ServerOptions.h"

namespace server {

/// The game API and the room service, served from a thread of their own for as long as the object lives.
/// It keeps real time, also in a process whose engine clock is driven.
class Server {
public:
    /// Both ports accept connections on return. Throws std::runtime_error, with a message of one line,
    /// when a port is taken or the data folder or the certificate is unusable.
    explicit Server(const ServerOptions& options);
    /// Cuts every connection.
    ~Server();

    int apiPort() const;
    int roomPort() const;
    /// The certificate in use. A self-signed one is also the CA file for clients.
    std::filesystem::path certificateFile() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace server
