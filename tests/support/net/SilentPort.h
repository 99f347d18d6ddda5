#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

/// A loopback port that takes connections and never says a word. Its end breaks them.
class SilentPort {
public:
    SilentPort() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(_socket, generic, size) || listen(_socket, SOMAXCONN) ||
            getsockname(_socket, generic, &size)) {
            throw std::system_error(errno, std::generic_category(), "cannot listen");
        }
        _number = ntohs(address.sin_port);
    }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    ~SilentPort() { close(_socket); }

    int number() const { return _number; }
    /// The listening socket, for a test that answers the connections itself.
    int descriptor() const { return _socket; }

private:
    int _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int _number = 0;
};
