/*
 * Runs secure web socket connections on one network thread that all links share. The public calls
 * post work to it; there resolve, connect, secure, upgrade and opened follow one another and lead
 * into a read loop, while a queue feeds one write at a time. After construction a link's state is
 * touched only on that thread and so needs no lock, and events return through the main-thread
 * queue. Failure and closing alike finish in end(), after which handlers still on their way do
 * nothing.
 */
#include "engine/net/WebSocketLink.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <algorithm>
#include <cctype>
#include <deque>
#include <optional>
#include <thread>

#include "engine/core/Scheduler.h"
#include "engine/net/Trust.h"
#include "engine/net/WebSocketAddress.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using Error = beast::error_code;

constexpr std::chrono::seconds kConnectTimeout{30};
/// A quiet server is pinged half-way through this time and given up at its end.
constexpr std::chrono::seconds kIdleTimeout{30};
constexpr std::chrono::seconds kCloseTimeout{2};
constexpr std::size_t kMaxMessageSize = std::size_t{1} << 20;
constexpr std::size_t kMaxUnsentMessages = 4096;
/// Reading pauses while the main thread is this far behind, so that a flood cannot fill the memory.
constexpr int kMaxUndeliveredMessages = 64;

/// "localhost" is the loopback whatever the resolver says, as it is for the HTTP client: a system without a
/// hosts file, such as a bare container, cannot look it up.
std::string addressToLookUp(const std::string& host) {
    std::string name = host;
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const bool loopback = name == "localhost" || name.ends_with(".localhost");
    return loopback ? "127.0.0.1" : host;
}

/// The one thread on which all links do their work.
class NetworkThread {
public:
    static asio::io_context& context() {
        static NetworkThread instance;
        return instance._context;
    }

private:
    // Initialised first, so that at exit the thread stops before the TLS library does.
    NetworkThread() { OPENSSL_init_ssl(0, nullptr); }
    // Makes run() return despite the work guard; otherwise joining the thread would wait for ever.
    ~NetworkThread() { _context.stop(); }

    // The order matters: the thread starts last, when the context and the guard exist, and is
    // joined before they go. The guard keeps run() from returning while no link has work.
    asio::io_context _context{1};
    asio::executor_work_guard<asio::io_context::executor_type> _keepRunning{_context.get_executor()};
    std::jthread _thread{[this] { _context.run(); }};
};

Error trustAuthorities(asio::ssl::context& tls, const std::string& caFile) {
    Error error;
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    tls.set_verify_mode(asio::ssl::verify_peer);
    if (caFile.empty()) return tls.set_default_verify_paths(error);
    // Adds the system's certificate directory, so that the given file extends it and does not
    // replace it.
    SSL_CTX_set_default_verify_dir(tls.native_handle());
    return tls.load_verify_file(caFile, error);
}

/// Makes the handshake fail unless the certificate is for this host.
bool expectHost(SSL* tls, const std::string& host) {
    // Succeeds only for a numeric address, which is then matched against the certificate's IP
    // entries. A name is matched as a host name and also sent in the handshake, so that a server
    // with several sites can pick its certificate.
    if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls), host.c_str()) == 1) return true;
    return SSL_set1_host(tls, host.c_str()) == 1 && SSL_set_tlsext_host_name(tls, host.c_str()) == 1;
}

class BeastLink final : public WebSocketLink, public std::enable_shared_from_this<BeastLink> {
public:
    explicit BeastLink(Events events) : _events(std::move(events)) {}

    // Apart from the constructor because post() uses shared_from_this(), which needs a shared_ptr
    // that already owns the link.
    void start(std::string url) {
        post([this, url = std::move(url), caFile = trustedCaFile()] { resolve(url, caFile); });
    }

    void send(std::string text) override {
        post([this, text = std::move(text)]() mutable { enqueue(std::move(text)); });
    }

    void close() override {
        post([this] { beginClosing(); });
    }

private:
    /// Runs work on the network thread, unless the link has ended by then.
    void post(std::function<void()> work) {
        // Holding self keeps the bare `this` inside the work valid until it has run.
        asio::post(_context, [self = shared_from_this(), work = std::move(work)] {
            if (!self->_ended) work();
        });
    }

    /// A completion handler that goes on with `next`, or ends the link on an error.
    template <class Next>
    auto then(Next next) {
        // Holding self lets `next` capture a bare `this` while the operation is pending.
        // Operations cut short by end() still complete, and are dropped here so that the end is
        // reported once. An orderly close by the server becomes an empty error.
        return [self = shared_from_this(), next](const Error& error, auto&&... results) -> void {
            if (self->_ended) return;
            if (error) return self->end(error == websocket::error::closed ? "" : error.message());
            next(results...);
        };
    }

    void resolve(const std::string& url, const std::string& caFile) {
        const auto address = WebSocketAddress::parse(url);
        if (!address) return end("Not a secure web socket address: " + url);
        _address = *address;
        if (const Error error = trustAuthorities(_tls, caFile)) {
            return end("Cannot read the trusted certificates: " + error.message());
        }
        // The TLS stream takes its settings from the context when it is created, so
        // trustAuthorities has to come first.
        _stream.emplace(_context, _tls);
        if (!expectHost(_stream->next_layer().native_handle(), _address.host))
            return end("Unusable host name");

        // One timer covers look-up, connection, TLS and upgrade until opened() cancels it: 30 s
        // together, not for each step.
        setDeadline(kConnectTimeout);
        _resolver.async_resolve(addressToLookUp(_address.host), _address.port,
                                then([this](const tcp::resolver::results_type& found) { connect(found); }));
    }

    void connect(const tcp::resolver::results_type& endpoints) {
        asio::async_connect(socket(), endpoints, then([this](const tcp::endpoint&) { secure(); }));
    }

    void secure() {
        Error ignored;
        // Sends small frames without waiting for more data; failing to set it costs only speed.
        socket().set_option(tcp::no_delay(true), ignored);
        _stream->next_layer().async_handshake(asio::ssl::stream_base::client, then([this] { upgrade(); }));
    }

    void upgrade() {
        _stream->set_option(websocket::stream_base::timeout{
            .handshake_timeout = kConnectTimeout, .idle_timeout = kIdleTimeout, .keep_alive_pings = true});
        _stream->read_message_max(kMaxMessageSize);
        _stream->auto_fragment(false);
        _stream->async_handshake(_address.authority, _address.path, then([this] { opened(); }));
    }

    void opened() {
        _open = true;
        _deadline.cancel();
        runOnMainThread(_events.opened);
        read();
    }

    void read() {
        _stream->async_read(_incoming, then([this](std::size_t) { received(); }));
    }

    void received() {
        // The queued report holds the link weakly, so it still delivers its text when the link is
        // gone. The count goes down only after the report has run, which ties reading to the main
        // thread's pace.
        runOnMainThread([link = weak_from_this(), report = _events.received,
                         text = beast::buffers_to_string(_incoming.data())] {
            report(text);
            if (const auto self = link.lock()) self->post([link = self.get()] { link->delivered(); });
        });
        _incoming.clear();
        if (++_undelivered < kMaxUndeliveredMessages) read();
    }

    void delivered() {
        // The 64th undelivered message starts no new read, so the delivery that takes the count
        // from 64 to 63 resumes it. At any other count a read is already pending, and Beast allows
        // only one at a time.
        if (_undelivered-- == kMaxUndeliveredMessages) read();
    }

    void enqueue(std::string text) {
        if (!_open || _closing) return;
        if (_outgoing.size() == kMaxUnsentMessages) return end("The server does not read");
        _outgoing.push_back(std::move(text));
        // With more than one entry a write is already under way, and written() takes up the rest.
        if (_outgoing.size() == 1) writeNext();
    }

    void writeNext() {
        if (!_outgoing.empty()) {
            // The buffer only refers to the text, so it stays at the front until written();
            // push_back on a deque does not move it.
            _stream->async_write(asio::buffer(_outgoing.front()), then([this](std::size_t) { written(); }));
        } else if (_closing) {
            _stream->async_close(websocket::close_code::normal, then([this] { end(""); }));
        }
    }

    void written() {
        _outgoing.pop_front();
        writeNext();
    }

    void beginClosing() {
        // Before the upgrade is done nothing can be queued, so there is nothing to flush.
        if (!_open) return end("");
        if (std::exchange(_closing, true)) return;
        // These 2 s cover both the messages still queued and the closing handshake.
        setDeadline(kCloseTimeout);
        // Otherwise the write under way leads through written() to the close once the queue is
        // empty.
        if (_outgoing.empty()) writeNext();
    }

    void setDeadline(std::chrono::seconds time) {
        _deadline.expires_after(time);
        // Does not use then(), which would take the cancelling of the timer for an error and end
        // the link.
        _deadline.async_wait([self = shared_from_this()](const Error& cancelled) {
            if (!cancelled && !self->_ended) self->end("The server does not answer");
        });
    }

    void end(std::string error) {
        _ended = true;
        _deadline.cancel();
        _resolver.cancel();
        if (_stream) {
            Error ignored;
            // Makes pending reads and writes complete with an error, which releases their hold on
            // the link.
            socket().close(ignored);
        }
        runOnMainThread([report = _events.ended, error = std::move(error)] { report(error); });
    }

    tcp::socket& socket() { return beast::get_lowest_layer(*_stream); }

    const Events _events;
    asio::io_context& _context = NetworkThread::context();
    asio::ssl::context _tls{asio::ssl::context::tls_client};
    tcp::resolver _resolver{_context};
    asio::steady_timer _deadline{_context};
    // Empty until resolve() has prepared the TLS context, hence the check in end().
    std::optional<websocket::stream<asio::ssl::stream<tcp::socket>, false>> _stream;
    WebSocketAddress _address;
    beast::flat_buffer _incoming;
    std::deque<std::string> _outgoing;
    int _undelivered = 0;
    bool _open = false;
    bool _closing = false;
    bool _ended = false;
};

}  // namespace

std::shared_ptr<WebSocketLink> WebSocketLink::open(const std::string& url, Events events) {
    auto link = std::make_shared<BeastLink>(std::move(events));
    link->start(url);
    return link;
}

}  // namespace engine
