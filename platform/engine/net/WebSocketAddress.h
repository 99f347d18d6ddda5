#pragma once

#include <optional>
#include <string>

namespace engine {

/// The pieces of a "wss://host[:port][/path]" address.
struct WebSocketAddress {
    /// A name or a numeric address, without the brackets around IPv6.
    std::string host;
    std::string port;
    /// Host and port as written, for the Host header.
    std::string authority;
    std::string path;

    /// Nothing for another scheme or a malformed address.
    static std::optional<WebSocketAddress> parse(const std::string& url);
};

}  // namespace engine
