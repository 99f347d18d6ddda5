#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace services {

/// A socket that carries whole messages between one user's processes on this machine. Its address is a name
/// that exists for as long as someone listens on it. An operation that fails gives a closed socket.
class LocalSocket {
public:
    /// Fields of any bytes.
    using Message = std::vector<std::string>;

    LocalSocket() = default;
    LocalSocket(LocalSocket&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    LocalSocket& operator=(LocalSocket other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~LocalSocket();

    /// Fails when the name is taken.
    static LocalSocket listen(const std::string& name);
    static LocalSocket connect(const std::string& name);
    /// Two ends of one link.
    static std::pair<LocalSocket, LocalSocket> pair();
    /// Waits until one of the open sockets can be read or has ended, and gives its index.
    static std::size_t waitForAny(const std::vector<const LocalSocket*>& sockets);

    explicit operator bool() const { return _descriptor >= 0; }
    LocalSocket accept() const;
    /// A link whose other end has stopped reading is ended, so that no message is ever skipped.
    bool send(const Message& message) const;
    /// Nothing when the link has ended or the message is malformed.
    std::optional<Message> receive() const;

private:
    explicit LocalSocket(int descriptor) : _descriptor(descriptor) {}
    /// This link, unless another user is at its other end.
    LocalSocket vetted() &&;

    int _descriptor = -1;
};

}  // namespace services
