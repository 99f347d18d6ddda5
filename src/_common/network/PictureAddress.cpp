#include "_common/network/PictureAddress.h"

#include <algorithm>
#include <cctype>

#include "_common/AppSettings.h"

namespace {

constexpr std::string_view kScheme = "https://";
constexpr std::size_t kLongestPort = 5;

bool isSameHost(std::string_view host, std::string_view allowed) {
    return !allowed.empty() && std::ranges::equal(host, allowed, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

/// Empty, or ":" and a number.
bool isPort(std::string_view text) {
    if (text.empty()) return true;
    const std::string_view digits = text.substr(1);
    return text.front() == ':' && !digits.empty() && digits.size() <= kLongestPort &&
           std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool isPictureAddress(std::string_view url) {
    if (!url.starts_with(kScheme)) return false;
    const std::string_view rest = url.substr(kScheme.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));

    // Anything else in the authority, such as a user name, makes the host another than it seems.
    std::string_view host = authority;
    std::string_view port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        host = authority.substr(1, close - 1);
        port = authority.substr(close + 1);
    } else if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon);
    }
    const AppSettings& settings = AppSettings::get();
    return isPort(port) && (isSameHost(host, settings.serverHost) || isSameHost(host, settings.pictureHost));
}
