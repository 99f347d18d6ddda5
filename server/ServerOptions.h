#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "_common/AppSettings.h"
#include "server/rooms/RoomService.h"
#include "server/tls/Certificate.h"

namespace server {

/// What one connection may cost.
struct ConnectionLimits {
    std::size_t messageBytes = 16 * 1024;    ///< Of a frame or a request body.
    std::size_t backlogBytes = 1024 * 1024;  ///< Of frames that the client has not yet taken.
    /// For a handshake or a request, and for a room client to say anything or to answer a ping.
    std::chrono::milliseconds silence = std::chrono::seconds(20);
};

struct ServerOptions {
    std::filesystem::path dataDir;
    std::string listenAddress = "127.0.0.1";
    int apiPort = AppSettings{}.apiPort;    ///< 0 for any free port.
    int roomPort = AppSettings{}.roomPort;  ///< 0 for any free port.
    /// Without it the server keeps a self-signed pair for localhost in `dataDir`.
    std::optional<CertificateFiles> certificate;
    ConnectionLimits connectionLimits;
    RoomLimits roomLimits;
};

/// Reads the arguments that follow the program's name. Throws std::invalid_argument, naming the fault.
ServerOptions parseOptions(std::span<const std::string> arguments);

/// The text of --help.
std::string usage();

}  // namespace server
