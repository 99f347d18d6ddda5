/*
 * Accepts connections on a loopback port from a background thread, adds one to an atomic count for
 * each and closes it before any TLS handshake, so a client of the https URL finds its connection
 * broken.
 */
#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "support/net/SilentPort.h"

/// A host on this machine that counts who connects to it, and hangs up on them at once.
class CountingHost {
public:
    CountingHost() : _thread([this](std::stop_token stop) { serve(stop); }) {}

    int port() const { return _port.number(); }
    std::string url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(_port.number()) + path;
    }
    int connections() const { return _connections; }

private:
    void serve(const std::stop_token& stop) {
        // A stop request does not wake poll, so the destructor may have to wait this long.
        constexpr int kPollMilliseconds = 20;
        while (!stop.stop_requested()) {
            pollfd waiting{.fd = _port.descriptor(), .events = POLLIN};
            if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
            if (const int peer = accept(_port.descriptor(), nullptr, nullptr); peer >= 0) {
                ++_connections;
                close(peer);
            }
        }
    }

    const SilentPort _port;
    std::atomic<int> _connections = 0;
    // Declared last, so it starts once the port and the count exist, and is stopped and joined
    // before either goes.
    std::jthread _thread;
};
