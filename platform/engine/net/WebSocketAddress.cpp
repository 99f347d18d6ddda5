/*
 * Splits a secure web socket address at its first slash and last colon, and refuses what does not
 * fit.
 */
#include "engine/net/WebSocketAddress.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kScheme = "wss://";
constexpr const char* kDefaultPort = "443";

bool isPort(const std::string& text) {
    // Five digits at most keep stoi from overflowing; 65535 passes and 65536 does not.
    return !text.empty() && text.size() <= 5 && text.find_first_not_of("0123456789") == std::string::npos &&
           std::stoi(text) <= 0xffff;
}

}  // namespace

std::optional<WebSocketAddress> WebSocketAddress::parse(const std::string& url) {
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' '; };
    // Authority and path go into the handshake request, where a blank or a line break would split
    // its lines.
    if (!url.starts_with(kScheme) || std::ranges::any_of(url, isBlankOrControl)) return std::nullopt;

    WebSocketAddress address;
    const std::size_t slash = std::min(url.find('/', kScheme.size()), url.size());
    address.authority = url.substr(kScheme.size(), slash - kScheme.size());
    address.path = slash < url.size() ? url.substr(slash) : "/";

    const std::size_t colon = address.authority.rfind(':');
    // A colon within brackets is part of an IPv6 address: "[::1]" gets port 443, while
    // "[::1]:8080" splits into "::1" and "8080".
    const bool hasPort = colon != std::string::npos && !address.authority.ends_with(']');
    address.host = hasPort ? address.authority.substr(0, colon) : address.authority;
    address.port = hasPort ? address.authority.substr(colon + 1) : kDefaultPort;
    if (address.host.starts_with('[') && address.host.ends_with(']')) {
        address.host = address.host.substr(1, address.host.size() - 2);
    }
    if (address.host.empty() || !isPort(address.port)) return std::nullopt;
    return address;
}

}  // namespace engine
