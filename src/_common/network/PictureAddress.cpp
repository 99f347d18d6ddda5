#include "_common/network/PictureAddress.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "_common/AppSettings.h"

namespace {

constexpr std::string_view kScheme = "https://";
constexpr int kDefaultPort = 443;
constexpr std::size_t kLongestPort = 5;

/// A host and the text that follows it: empty, or ":" and what should be a port.
struct Authority {
    std::string_view host;
    std::string_view port;
};

/// Splits "host", "host:port", "[v6]" or "[v6]:port"; with `bareV6`, text with more than one colon is
/// all host. Nothing when a bracket is left open.
std::optional<Authority> splitAuthority(std::string_view text, bool bareV6) {
    if (text.starts_with('[')) {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        return Authority{text.substr(1, close - 1), text.substr(close + 1)};
    }
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || (bareV6 && text.find(':', colon + 1) != std::string_view::npos)) {
        return Authority{text, {}};
    }
    return Authority{text.substr(0, colon), text.substr(colon)};
}

/// The port of empty text is the default; otherwise ":" and at most five digits, read as the fetch reads
/// them.
std::optional<int> portOf(std::string_view text) {
    if (text.empty()) return kDefaultPort;
    const std::string_view digits = text.substr(1);
    if (text.front() != ':' || digits.empty() || digits.size() > kLongestPort ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int port = 0;
    for (const char digit : digits) port = port * 10 + (digit - '0');
    return port;
}

bool isSameHost(std::string_view host, std::string_view allowed) {
    return !allowed.empty() && std::ranges::equal(host, allowed, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

/// The host itself, on the default port or on the one that the settings name for it.
bool isAllowed(const Authority& address, std::string_view host, int namedPort) {
    const std::optional<int> port = portOf(address.port);
    return isSameHost(address.host, host) && (port == kDefaultPort || port == namedPort);
}

}  // namespace

bool isPictureAddress(std::string_view url) {
    if (!url.starts_with(kScheme)) return false;
    const std::string_view rest = url.substr(kScheme.size());
    // Anything else in the authority, such as a user name, makes the host another than it seems.
    const std::optional<Authority> address = splitAuthority(rest.substr(0, rest.find_first_of("/?#")), false);
    if (!address) return false;

    const AppSettings& settings = AppSettings::get();
    if (isAllowed(*address, settings.serverHost, settings.apiPort)) return true;
    const std::optional<Authority> pictures = splitAuthority(settings.pictureHost, true);
    return pictures && isAllowed(*address, pictures->host, portOf(pictures->port).value_or(kDefaultPort));
}
