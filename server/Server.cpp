#include "server/Server.h"

#include "server/api/GameApi.h"
#include "server/api/Store.h"
#include "server/transport/Transport.h"

namespace server {
namespace {

namespace fs = std::filesystem;

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The database holds the players' credentials, so it gets a folder that only the owner can enter.
fs::path prepareDatabaseFile(const fs::path& dataDir) {
    const fs::path folder = dataDir / "database";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    return folder / "kivo.sqlite";
}

}  // namespace

struct Server::Parts {
    Parts(const ServerOptions& options, std::unique_ptr<Transport> boundTransport)
        : certificate(options.certificate ? *options.certificate : ensureCertificate(options.dataDir)),
          store(prepareDatabaseFile(options.dataDir)),
          rooms(steadySeconds, options.roomLimits),
          transport(std::move(boundTransport)) {
        transport->start(certificate, api, rooms);
    }

    CertificateFiles certificate;
    Store store;
    RoomService rooms;
    GameApi api{store, rooms.rooms()};
    std::unique_ptr<Transport> transport;  ///< Last, so that its thread ends before the services do.
};

// The ports are taken first: a second server must fail before it touches the files of the one running.
Server::Server(const ServerOptions& options)
    : _parts(std::make_unique<Parts>(options, std::make_unique<Transport>(options))) {}

Server::~Server() = default;

int Server::apiPort() const {
    return _parts->transport->apiPort();
}

int Server::roomPort() const {
    return _parts->transport->roomPort();
}

fs::path Server::certificateFile() const {
    return _parts->certificate.certificate;
}

}  // namespace server
