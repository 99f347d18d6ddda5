/*
 * Gives tests a blocking web socket client over TLS. The constructor connects layer by layer, TCP,
 * then TLS, then web socket, and throws when one fails. Nothing runs in the background: pings are
 * answered only while receive() is reading, so an idle client seems dead to the server.
 */
#include "server/support/RoomClient.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace test {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;

constexpr std::chrono::seconds kPatience(60);

// `socket` is built on `io` and `tls`, so it must come after them. receive() unpacks the members
// by position and depends on this order too.
struct RoomClient::Connection {
    asio::io_context io{1};
    asio::ssl::context tls{asio::ssl::context::tls_client};
    beast::websocket::stream<asio::ssl::stream<Tcp::socket>, false> socket{io, tls};
    beast::flat_buffer buffer;
};

RoomClient::RoomClient(int port, const std::string& caFile) : _connection(std::make_unique<Connection>()) {
    auto& stream = _connection->socket.next_layer();
    _connection->tls.load_verify_file(caFile);
    // Set on the stream, because it already took over the context's mode when it was made.
    stream.set_verify_mode(asio::ssl::verify_peer);
    stream.set_verify_callback(asio::ssl::host_name_verification("localhost"));
    stream.next_layer().connect({asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)});
    stream.next_layer().set_option(Tcp::no_delay(true));
    stream.handshake(asio::ssl::stream_base::client);
    _connection->socket.handshake("localhost", "/");
}

RoomClient::~RoomClient() = default;

bool RoomClient::send(const std::string& frame, Payload payload) {
    beast::error_code error;
    _connection->socket.text(payload == Payload::Text);
    _connection->socket.write(asio::buffer(frame), error);
    return !error;
}

std::optional<std::string> RoomClient::receive() {
    auto& [io, tls, socket, buffer] = *_connection;
    std::optional<beast::error_code> outcome;
    buffer.clear();
    socket.async_read(buffer, [&outcome](beast::error_code error, std::size_t) { outcome = error; });
    // The context stops when it runs out of work. Without a restart, the second receive() would
    // return without reading.
    io.restart();
    io.run_for(kPatience);
    if (!outcome) throw std::runtime_error("the server sent nothing");
    if (*outcome) return std::nullopt;
    return beast::buffers_to_string(buffer.data());
}

}  // namespace test
