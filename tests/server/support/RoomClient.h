#pragma once

#include <memory>
#include <optional>
#include <string>

namespace test {

/// A blocking secure web socket to 127.0.0.1 that sends whatever it is given and reads only when asked.
class RoomClient {
public:
    enum class Payload { Text, Binary };

    /// Verifies the server as "localhost" against `caFile`. Throws when it cannot connect.
    RoomClient(int port, const std::string& caFile);
    /// Vanishes without a closing handshake.
    ~RoomClient();

    /// False when the connection has ended.
    bool send(const std::string& frame, Payload payload = Payload::Text);
    /// The next frame; nothing when the connection has ended. Throws when neither happens for long.
    std::optional<std::string> receive();

private:
    struct Connection;
    std::unique_ptr<Connection> _connection;
};

}  // namespace test
