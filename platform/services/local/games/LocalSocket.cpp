/*
 * Carries lists of byte strings between processes over Unix sockets that keep packet boundaries,
 * so one send matches one receive. A listener comes from listen, is watched by waitForAny and
 * yields links through accept, while connect makes the other end. Both kinds of link pass through
 * vetted, which compares the peer's user and sets the send timeout. Each object owns its
 * descriptor, and -1 stands for closed, which is also how a failure is returned.
 */
#include "services/local/games/LocalSocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace services {
namespace {

constexpr int kType = SOCK_SEQPACKET | SOCK_CLOEXEC;
constexpr std::size_t kMaxMessageSize = 65536;
constexpr timeval kSendTimeout{.tv_sec = 2, .tv_usec = 0};

/// Each field of a message follows its length.
using FieldLength = std::uint32_t;

template <class Operation>
bool withAddress(Operation operation, int descriptor, const std::string& name) {
    // The whole zeroed structure is passed, so the trailing zeros count as part of the name, and
    // bind and connect must use the same length to meet. At most 107 bytes of the name are used.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The leading zero keeps the name out of the file system, so nothing stale is left behind.
    name.copy(address.sun_path + 1, sizeof address.sun_path - 1);
    return operation(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace

LocalSocket::~LocalSocket() {
    if (*this) ::close(_descriptor);
}

LocalSocket LocalSocket::listen(const std::string& name) {
    // Being non-blocking, the listener lets accept return at once if the caller that woke the wait
    // has already gone. Accepted links do block, as accept4 is not given that flag.
    LocalSocket socket(::socket(AF_UNIX, kType | SOCK_NONBLOCK, 0));
    const bool ok =
        withAddress(::bind, socket._descriptor, name) && ::listen(socket._descriptor, SOMAXCONN) == 0;
    return ok ? std::move(socket) : LocalSocket();
}

LocalSocket LocalSocket::connect(const std::string& name) {
    LocalSocket socket(::socket(AF_UNIX, kType, 0));
    return withAddress(::connect, socket._descriptor, name) ? std::move(socket).vetted() : LocalSocket();
}

std::pair<LocalSocket, LocalSocket> LocalSocket::pair() {
    // These stay -1 if the call fails, which makes both ends closed sockets.
    int ends[2] = {-1, -1};
    ::socketpair(AF_UNIX, kType, 0, ends);
    return {LocalSocket(ends[0]), LocalSocket(ends[1])};
}

LocalSocket LocalSocket::accept() const {
    return LocalSocket(::accept4(_descriptor, nullptr, nullptr, SOCK_CLOEXEC)).vetted();
}

LocalSocket LocalSocket::vetted() && {
    ucred peer{};
    socklen_t size = sizeof peer;
    // A descriptor of -1 fails here too, so a failed accept needs no check of its own. On refusal
    // the temporary's destructor closes the link.
    if (::getsockopt(_descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::geteuid())
        return {};
    ::setsockopt(_descriptor, SOL_SOCKET, SO_SNDTIMEO, &kSendTimeout, sizeof kSendTimeout);
    return std::move(*this);
}

std::size_t LocalSocket::waitForAny(const std::vector<const LocalSocket*>& sockets) {
    std::vector<pollfd> watched;
    for (const LocalSocket* socket : sockets) watched.push_back({socket->_descriptor, POLLIN, 0});
    // A signal can interrupt the wait, which then starts again.
    while (::poll(watched.data(), watched.size(), -1) <= 0) {
    }
    // When several are ready the lowest index wins, so the order of the list sets the priority.
    return std::ranges::find_if(watched, [](const pollfd& one) { return one.revents != 0; }) -
           watched.begin();
}

bool LocalSocket::send(const Message& message) const {
    std::string bytes;
    for (const std::string& field : message) {
        const auto length = static_cast<FieldLength>(field.size());
        bytes.append(reinterpret_cast<const char*>(&length), sizeof length).append(field);
    }
    // The limit equals the buffer in receive, where a longer packet would be cut. Fields "ab" and
    // "" take 4 + 2 + 4 + 0 = 10 bytes. A message needs at least one field, since receive takes
    // zero bytes for the end of the link.
    if (bytes.size() > kMaxMessageSize) return false;
    if (TEMP_FAILURE_RETRY(::send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL)) >= 0) return true;
    ::shutdown(_descriptor, SHUT_RDWR);
    return false;
}

std::optional<LocalSocket::Message> LocalSocket::receive() const {
    std::string buffer(kMaxMessageSize, '\0');
    ssize_t size = 0;
    // A reset is reported once, ahead of the messages that the other end sent before it left.
    do {
        size = ::recv(_descriptor, buffer.data(), buffer.size(), 0);
    } while (size < 0 && (errno == EINTR || errno == ECONNRESET));
    if (size <= 0) return std::nullopt;

    Message message;
    for (std::string_view rest(buffer.data(), static_cast<std::size_t>(size)); !rest.empty();) {
        FieldLength length = 0;
        if (rest.size() < sizeof length) return std::nullopt;
        // Copied because a length may start at an unaligned byte: after the field "ab" the next
        // one is at offset 6.
        std::memcpy(&length, rest.data(), sizeof length);
        rest.remove_prefix(sizeof length);
        if (rest.size() < length) return std::nullopt;
        message.emplace_back(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    return message;
}

}  // namespace services
