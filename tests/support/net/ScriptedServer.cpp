/*
 * Answers HTTPS requests and web sockets from a script that the test's thread fills in and reads
 * back. The server's own thread makes a Connection for each client, which shakes hands, reads one
 * request and then writes the scripted reply or becomes a web socket that records frames. The
 * script's mutex guards replies, requests and frames. Connections belong to the server's thread,
 * so public calls that act on them are posted there and return before they take effect.
 */
#include "support/net/ScriptedServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "_common/AppSettings.h"
#include "_common/text/StrUtil.h"
#include "engine/net/Trust.h"
#include "server/tls/Certificate.h"
#include "support/TempFolder.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using Error = beast::error_code;
using Reply = ScriptedServer::Reply;
using Request = ScriptedServer::Request;

/// What the test's thread and the server's share.
struct Script {
    // Logs the request before the reply is sent, so a client that has its reply can count on the
    // request being in the log. The query is cut off for the lookup alone: "/a/?x=1" finds the
    // reply for "/a/" but is logged whole.
    Reply replyTo(const Request& request) {
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        const auto reply = replies.find(request.target.substr(0, request.target.find('?')));
        return reply != replies.end() ? reply->second : Reply{.status = 404};
    }

    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
    std::vector<std::string> frames;
    std::atomic<int> openSockets = 0;
};

// Content-Length states the whole body even when answerRequest sends only a part, which keeps the
// client waiting for the rest.
std::string headOf(const Reply& reply) {
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Scripted\r\nConnection: close\r\n";
    for (const std::string& line : reply.headers) head += line + "\r\n";
    return head + "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n";
}

/// One HTTP exchange or one web socket. Server thread only; it outlives its pending operations.
class Connection {
public:
    Connection(tcp::socket socket, asio::ssl::context& tls, Script& script)
        : _stream(std::move(socket), tls), _script(script) {
        _stream.next_layer().async_handshake(asio::ssl::stream_base::server, then([this] { readRequest(); }));
    }

    void resume() {
        if (!_heldBack.empty()) write(std::exchange(_heldBack, {}));
    }

    void sendFrame(const std::string& text) {
        if (_isSocket && !_isFinishing) write(text);
    }

    void closeSocket() {
        // The flag is set even while frames are queued; writeNext then closes the socket after the
        // last one. With an empty queue no write is pending that would get there, so the close
        // starts here.
        if (_isSocket && !std::exchange(_isFinishing, true) && _outgoing.empty()) writeNext();
    }

    // May run several times, since closing the stream fails its pending operations, whose handlers
    // come back here. The exchange lowers the count just once.
    void drop() {
        if (std::exchange(_isSocket, false)) --_script.openSockets;
        _isDropped = true;
        Error ignored;
        beast::get_lowest_layer(_stream).close(ignored);
    }

private:
    /// A completion handler that goes on with `next`, or drops the connection on an error.
    struct Continuation {
        // The size has a default because a handshake reports an error alone. `_isDropped` stops an
        // operation that succeeded before the drop but whose handler was still queued.
        void operator()(const Error& error, std::size_t = 0) const {
            error || connection->_isDropped ? connection->drop() : next();
        }

        Connection* connection;
        std::function<void()> next;
    };

    Continuation then(std::function<void()> next) { return {this, std::move(next)}; }

    void readRequest() {
        beast::http::async_read(_stream.next_layer(), _buffer, _request, then([this] {
                                    beast::websocket::is_upgrade(_request) ? acceptSocket() : answerRequest();
                                }));
    }

    void answerRequest() {
        Request request{_request.method_string(), _request.target(), {}, _request.body()};
        for (const auto& field : _request)
            request.headers[StrUtil::ToLower(field.name_string())] = field.value();
        const Reply reply = _script.replyTo(request);
        // With a body of 10 bytes and a `pauseAfter` of 4, the head and 4 bytes go out now and 6
        // wait for resume. `pauseAfter` must not exceed the body's size, or substr throws.
        const std::size_t sentNow = reply.pauseAfter.value_or(reply.body.size());
        _heldBack = reply.body.substr(sentNow);
        write(headOf(reply) + reply.body.substr(0, sentNow));
    }

    void acceptSocket() {
        _stream.async_accept(_request, then([this] {
                                 _isSocket = true;
                                 ++_script.openSockets;
                                 readFrame();
                             }));
    }

    void readFrame() {
        // async_read appends to the buffer, so the last frame must go first. This loop ends in
        // drop when the peer closes or a read fails.
        _buffer.clear();
        _stream.async_read(_buffer, then([this] {
                               const std::lock_guard lock(_script.mutex);
                               _script.frames.push_back(beast::buffers_to_string(_buffer.data()));
                               readFrame();
                           }));
    }

    // A stream takes one write at a time, so later ones queue. The entry being sent stays at the
    // front because the write refers to its bytes; a size of 1 thus means that none was under way.
    void write(std::string bytes) {
        _outgoing.push_back(std::move(bytes));
        if (_outgoing.size() == 1) writeNext();
    }

    void writeNext() {
        if (_outgoing.empty()) {
            if (_isFinishing)
                _stream.async_close(beast::websocket::close_code::normal, then([this] { drop(); }));
            return;
        }
        auto next = then([this] {
            _outgoing.pop_front();
            writeNext();
        });
        if (_isSocket) return _stream.async_write(asio::buffer(_outgoing.front()), std::move(next));
        asio::async_write(_stream.next_layer(), asio::buffer(_outgoing.front()), std::move(next));
    }

    beast::websocket::stream<asio::ssl::stream<tcp::socket>, false> _stream;
    Script& _script;
    beast::flat_buffer _buffer;
    beast::http::request<beast::http::string_body> _request;
    std::deque<std::string> _outgoing;
    std::string _heldBack;
    bool _isSocket = false;
    bool _isFinishing = false;
    bool _isDropped = false;
};

}  // namespace

class ScriptedServer::Implementation {
public:
    explicit Implementation(const std::string& names)
        : files(server::ensureCertificate(folder.path(), names.empty() ? server::kLoopbackNames : names)) {
        _tls.use_certificate_chain_file(files.certificate);
        _tls.use_private_key_file(files.key, asio::ssl::context::pem);
        engine::setTrustedCaFile(files.certificate);
        port = _acceptor.local_endpoint().port();
        // Must come before the thread starts, because run returns at once when it has no work.
        accept();
        _thread = std::thread([this] { _context.run(); });
    }

    // Posted because the server's thread owns these objects. Once they are closed, their handlers
    // start nothing new, run is out of work and the join can return.
    ~Implementation() {
        asio::post(_context, [this] {
            _acceptor.close();
            for (Connection& connection : _connections) connection.drop();
        });
        _thread.join();
        // A newer server may have set its own file by now, and that one must stay.
        if (engine::trustedCaFile() == files.certificate) engine::setTrustedCaFile(_caFileBefore);
    }

    // Actions run in the order they were posted, so closeSockets follows the frames sent before
    // it. The list keeps dropped connections too, so an action must cope with them.
    void forEachConnection(std::function<void(Connection&)> action) {
        asio::post(_context, [this, action = std::move(action)] {
            for (Connection& connection : _connections) action(connection);
        });
    }

    template <class Value>
    Value copyOf(const Value& shared) {
        // The result is copied before the lock is let go. `shared` must be a field that this mutex
        // guards.
        const std::lock_guard lock(script.mutex);
        return shared;
    }

    TempFolder folder;
    const server::CertificateFiles files;
    Script script;
    int port = 0;

private:
    void accept() {
        _acceptor.async_accept([this](const Error& error, tcp::socket socket) {
            // Closing the acceptor ends the wait with an error. Accepting again after that would
            // keep run busy and the destructor's join waiting.
            if (!_acceptor.is_open()) return;
            if (!error) _connections.emplace_back(std::move(socket), _tls, script);
            accept();
        });
    }

    const std::string _caFileBefore = engine::trustedCaFile();
    asio::ssl::context _tls{asio::ssl::context::tls_server};
    asio::io_context _context;
    tcp::acceptor _acceptor{_context, {asio::ip::address_v4::loopback(), 0}};
    // Handlers hold the address of their connection; adding at the end of a deque leaves the
    // others where they are.
    std::deque<Connection> _connections;
    std::thread _thread;
};

ScriptedServer::ScriptedServer(const std::string& names)
    : _implementation(std::make_unique<Implementation>(names)) {}

ScriptedServer::~ScriptedServer() = default;

int ScriptedServer::port() const {
    return _implementation->port;
}

std::string ScriptedServer::url(const std::string& target) const {
    return "https://127.0.0.1:" + std::to_string(port()) + target;
}

std::string ScriptedServer::socketUrl() const {
    return "wss://127.0.0.1:" + std::to_string(port()) + "/";
}

std::string ScriptedServer::caFile() const {
    return _implementation->files.certificate;
}

std::string ScriptedServer::keyFile() const {
    return _implementation->files.key;
}

void ScriptedServer::useInAppSettings() const {
    AppSettings& settings = AppSettings::get();
    settings.serverHost = "127.0.0.1";
    settings.apiPort = settings.roomPort = port();
    settings.storeWebUrl = url("");
    settings.caFile = caFile();
}

void ScriptedServer::answer(const std::string& path, Reply reply) {
    const std::lock_guard lock(_implementation->script.mutex);
    _implementation->script.replies[path] = std::move(reply);
}

void ScriptedServer::resume() {
    _implementation->forEachConnection(&Connection::resume);
}

std::vector<Request> ScriptedServer::requests() const {
    return _implementation->copyOf(_implementation->script.requests);
}

void ScriptedServer::sendFrame(const std::string& text) {
    // Runs after this call may have returned, so the text is captured by copy.
    _implementation->forEachConnection([text](Connection& connection) { connection.sendFrame(text); });
}

void ScriptedServer::closeSockets() {
    _implementation->forEachConnection(&Connection::closeSocket);
}

std::vector<std::string> ScriptedServer::frames() const {
    return _implementation->copyOf(_implementation->script.frames);
}

int ScriptedServer::openSockets() const {
    return _implementation->script.openSockets;
}

void ScriptedServer::dropConnections() {
    _implementation->forEachConnection(&Connection::drop);
}
