// The only file of the server that includes Beast, which is slow to compile.
#include "server/transport/Transport.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <thread>

#include "server/api/GameApi.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using beast::error_code;
using Tcp = asio::ip::tcp;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

// Serves both as the pace of RoomService::tick(), four times a second, and as the pause after a
// failed accept.
constexpr std::chrono::milliseconds kTickInterval(250);

/// One client of the API. Like a room session, it lives for as long as an operation of its is pending.
class ApiSession : public std::enable_shared_from_this<ApiSession> {
public:
    ApiSession(TlsStream stream, GameApi& api, const ConnectionLimits& limits)
        : _stream(std::move(stream)), _api(api), _limits(limits) {}

    void readRequest() {
        // A parser handles a single message, so each request gets a new one. The buffer stays,
        // since it may already hold the start of the next request.
        _parser.emplace().body_limit(_limits.messageBytes);
        // Replaces the deadline of the TLS handshake. It is not renewed for the reply, so it
        // covers reading, answering and writing together.
        _stream.next_layer().expires_after(_limits.silence);
        http::async_read(_stream, _buffer, *_parser, [self = shared_from_this()](error_code error, auto) {
            // The rest of the oversized body is still unread, so the connection cannot be used for
            // another request. After any other error no operation is started, and the session ends
            // with this handler.
            if (error == http::error::body_limit) return self->reply({HttpStatus::TooLarge}, false);
            if (!error) self->answer(self->_parser->get());
        });
    }

private:
    void answer(const http::request<http::string_body>& request) {
        if (request.method() != http::verb::post) return reply({HttpStatus::MethodNotAllowed}, false);
        // Runs on the loop's only thread: rooms and other sessions stand still until post()
        // returns.
        reply(_api.post(request.target(), request.body()), request.keep_alive());
    }

    void reply(ApiReply reply, bool keepAlive) {
        _response = {};
        _response.result(static_cast<unsigned>(reply.status));
        _response.set(http::field::content_type, "application/json");
        _response.keep_alive(keepAlive);
        _response.body() = std::move(reply.body);
        // Sets the length header from the body, so the body has to be in place.
        _response.prepare_payload();
        // The response is a member because it must outlive this call, until the write has
        // completed. Only then is the next request read, so replies keep the order of the
        // requests.
        http::async_write(_stream, _response, [self = shared_from_this(), keepAlive](error_code error, auto) {
            if (error) return;
            if (keepAlive) return self->readRequest();
            self->_stream.async_shutdown([self](error_code) {});
        });
    }

    TlsStream _stream;
    GameApi& _api;
    ConnectionLimits _limits;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
};

/// One client of the rooms. A read is pending for as long as the service knows the user, and its
/// failure is the one place where the service hears of the end.
class RoomSession final : public Link, public std::enable_shared_from_this<RoomSession> {
public:
    RoomSession(TlsStream stream, RoomService& rooms, const ConnectionLimits& limits)
        : _socket(std::move(stream)), _rooms(rooms), _backlogLimit(limits.backlogBytes) {
        // The deadline left over from the TLS handshake would cut the connection off; from here on
        // the WebSocket stream keeps its own. Its pings let a client stay that is quiet but still
        // answers.
        beast::get_lowest_layer(_socket).expires_never();
        _socket.set_option(websocket::stream_base::timeout{
            .handshake_timeout = limits.silence, .idle_timeout = limits.silence, .keep_alive_pings = true});
        _socket.read_message_max(limits.messageBytes);
        _socket.auto_fragment(false);
    }

    void accept() {
        _socket.async_accept([self = shared_from_this()](error_code error) {
            if (error) return;
            // The service hears of a client only after the WebSocket handshake. If it refuses the
            // client, the link is already closed, the read below fails, and disconnect() ignores
            // the unknown id.
            self->_userId = self->_rooms.connect(*self);
            self->readFrame();
        });
    }

    void send(std::string frame) override {
        _backlogBytes += frame.size();
        // Only closes and does not call disconnect(): the service may be walking through a room's
        // users right now. The pending read fails later and reports the end from the loop.
        if (_backlogBytes > _backlogLimit) return close();
        _backlog.push_back(std::move(frame));
        // Beast allows one write at a time. A size of 1 means that none was under way; otherwise
        // writeFrame() gets to this frame when those before it are done.
        if (_backlog.size() == 1) writeFrame();
    }

    /// No closing handshake: a client that is being thrown out cannot be relied on to take part.
    void close() override { beast::get_lowest_layer(_socket).close(); }

private:
    void readFrame() {
        _socket.async_read(_buffer,
                           [self = shared_from_this()](error_code error, auto) { self->onFrame(error); });
    }

    void onFrame(error_code error) {
        // A binary message ends the session just as an error does. If the service itself dropped
        // the user, disconnect() finds nobody and does nothing.
        if (error || !_socket.got_text()) {
            close();
            return _rooms.disconnect(_userId);
        }
        // The view points into the buffer, so the buffer is cleared only after receive() has
        // returned.
        _rooms.receive(_userId, {static_cast<const char*>(_buffer.data().data()), _buffer.size()});
        _buffer.clear();
        readFrame();
    }

    void writeFrame() {
        // The front string must stay in place until the write completes; push_back() on a deque
        // does not move the elements it holds.
        _socket.async_write(asio::buffer(_backlog.front()),
                            [self = shared_from_this()](error_code error, auto) {
                                if (error) return self->close();
                                self->_backlogBytes -= self->_backlog.front().size();
                                self->_backlog.pop_front();
                                if (!self->_backlog.empty()) self->writeFrame();
                            });
    }

    // `false` leaves out support for compressed messages.
    websocket::stream<TlsStream, false> _socket;
    RoomService& _rooms;
    std::string _userId;
    beast::flat_buffer _buffer;
    std::deque<std::string> _backlog;  ///< The first is being written.
    std::size_t _backlogBytes = 0;
    std::size_t _backlogLimit;
};

/// One port. Hands on each connection that completes the TLS handshake in time.
class Listener {
public:
    Listener(asio::io_context& io, asio::ssl::context& tls, const ServerOptions& options, int port)
        : _acceptor(io), _pause(io), _tls(tls), _handshakeTime(options.connectionLimits.silence) {
        try {
            const auto address = asio::ip::make_address(options.listenAddress);
            // Binding here, before start(), lets a bad address or an occupied port fail in the
            // constructor. For port 0 the system chooses one, which is why `_port` is read back.
            _acceptor = Tcp::acceptor(io, {address, static_cast<asio::ip::port_type>(port)});
            _port = _acceptor.local_endpoint().port();
        } catch (const boost::system::system_error& error) {
            throw std::runtime_error("cannot listen on " + options.listenAddress + " port " +
                                     std::to_string(port) + ": " + error.code().message());
        }
    }

    int port() const { return _port; }

    void start(std::function<void(TlsStream)> serve) {
        _serve = std::move(serve);
        accept();
    }

private:
    void accept() {
        _acceptor.async_accept([this](error_code error, Tcp::socket socket) {
            if (error) return acceptLater();
            // The next accept is started before the handshake, so a slow client does not hold up
            // the others.
            accept();
            // Sends small messages at once instead of collecting them. A failure here is ignored,
            // as the connection works without the option.
            socket.set_option(Tcp::no_delay(true), error);
            shakeHands(std::make_shared<TlsStream>(std::move(socket), _tls));
        });
    }

    /// Out of descriptors, most likely: trying again at once would spin.
    void acceptLater() {
        _pause.expires_after(kTickInterval);
        _pause.async_wait([this](error_code) { accept(); });
    }

    void shakeHands(const std::shared_ptr<TlsStream>& stream) {
        // The deadline is still running when the stream is handed on, so each session sets its
        // own. If the handshake fails, the last reference to the stream goes and the connection
        // closes.
        stream->next_layer().expires_after(_handshakeTime);
        stream->async_handshake(asio::ssl::stream_base::server, [this, stream](error_code error) {
            if (!error) _serve(std::move(*stream));
        });
    }

    Tcp::acceptor _acceptor;
    asio::steady_timer _pause;
    asio::ssl::context& _tls;
    std::chrono::milliseconds _handshakeTime;
    std::function<void(TlsStream)> _serve;
    int _port = 0;
};

void loadCertificate(asio::ssl::context& tls, const CertificateFiles& files) try {
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    tls.use_private_key_file(files.key, asio::ssl::context::pem);
    tls.use_certificate_chain_file(files.certificate);
    // Finds a mismatched pair at the start rather than in the handshakes of clients. The errors
    // thrown by Asio are runtime_errors too, so the handler below adds the file names to them as
    // well.
    if (!SSL_CTX_check_private_key(tls.native_handle())) throw std::runtime_error("they do not match");
} catch (const std::runtime_error& error) {
    throw std::runtime_error("cannot use the certificate " + files.certificate.string() + " with the key " +
                             files.key.string() + ": " + error.what());
}

}  // namespace

// Runs both listeners, all sessions and the ticker on a single thread, which is what lets
// RoomService do without locks. The ports are open once it is constructed, but connections are
// served only after start().
class Transport::Loop {
public:
    explicit Loop(const ServerOptions& options)
        : _limits(options.connectionLimits),
          _apiListener(_io, _tls, options, options.apiPort),
          _roomListener(_io, _tls, options, options.roomPort) {}

    // Pending accepts and the ticker would keep run() going forever, and the thread could not be
    // joined.
    ~Loop() { _io.stop(); }

    void start(const CertificateFiles& certificate, GameApi& api, RoomService& rooms) {
        // Comes before the first accept, since each TLS stream is made from this context. `api`
        // and `rooms` are held by reference and must outlive the loop.
        loadCertificate(_tls, certificate);
        _apiListener.start([this, &api](TlsStream stream) {
            std::make_shared<ApiSession>(std::move(stream), api, _limits)->readRequest();
        });
        _roomListener.start([this, &rooms](TlsStream stream) {
            std::make_shared<RoomSession>(std::move(stream), rooms, _limits)->accept();
        });
        keepTicking(rooms);
        // Started last, so that the setup above never runs alongside a handler.
        _thread = std::jthread([this] { _io.run(); });
    }

    int apiPort() const { return _apiListener.port(); }
    int roomPort() const { return _roomListener.port(); }

private:
    void keepTicking(RoomService& rooms) {
        _ticker.expires_after(kTickInterval);
        _ticker.async_wait([this, &rooms](error_code) {
            // The timer is set again only after the tick, so ticks cannot pile up when one takes
            // long.
            rooms.tick();
            keepTicking(rooms);
        });
    }

    ConnectionLimits _limits;
    asio::ssl::context _tls{asio::ssl::context::tls_server};
    asio::io_context _io{1};  ///< Destroying it destroys the pending operations, and with them the sessions.
    asio::steady_timer _ticker{_io};
    Listener _apiListener;
    Listener _roomListener;
    // Declared last and therefore destroyed first: the thread is joined while everything its
    // handlers use still exists.
    std::jthread _thread;
};

Transport::Transport(const ServerOptions& options) : _loop(std::make_unique<Loop>(options)) {}

// Defined here because deleting the Loop needs its complete type.
Transport::~Transport() = default;

void Transport::start(const CertificateFiles& certificate, GameApi& api, RoomService& rooms) {
    _loop->start(certificate, api, rooms);
}

int Transport::apiPort() const {
    return _loop->apiPort();
}

int Transport::roomPort() const {
    return _loop->roomPort();
}

}  // namespace server
