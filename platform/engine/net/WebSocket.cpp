/*
 * Keeps the connection's state on the main thread and passes the link's events on to the delegate.
 * The link's callbacks are guarded by the socket's lifetime, and the state decides which events
 * still count. Closing is set here, but Closed comes only with the link's ended event.
 */
#include "engine/net/WebSocket.h"

#include "engine/net/NetworkStandIn.h"
#include "engine/net/WebSocketLink.h"

namespace engine {

WebSocket::WebSocket(Delegate& delegate, const std::string& url) : _delegate(delegate) {
    WebSocketLink::Events events{
        .opened = _lifetime.guard([this] { opened(); }),
        .received = _lifetime.guard([this](const std::string& text) { received(text); }),
        .ended = _lifetime.guard([this](const std::string& error) { ended(error); }),
    };
    NetworkStandIn* const standIn = NetworkStandIn::current;
    _link = standIn ? standIn->openSocket(std::move(events)) : WebSocketLink::open(url, std::move(events));
}

WebSocket::~WebSocket() {
    close();
}

void WebSocket::send(std::string text) {
    if (_state == State::Open) _link->send(std::move(text));
}

void WebSocket::close() {
    if (_state == State::Closing || _state == State::Closed) return;
    _state = State::Closing;
    _link->close();
}

// The delegate may destroy this socket, so calling it is the last thing that each of these does.

void WebSocket::opened() {
    // close() may have run while this event was queued, and its Closing must stand.
    if (_state != State::Connecting) return;
    _state = State::Open;
    _delegate.onOpen();
}

void WebSocket::received(const std::string& text) {
    if (_state == State::Open) _delegate.onMessage(text);
}

void WebSocket::ended(const std::string& error) {
    // After close() even an error counts as a plain close: the delegate gets onClose, not onError.
    const bool wasAskedFor = std::exchange(_state, State::Closed) == State::Closing;
    if (wasAskedFor || error.empty()) {
        _delegate.onClose();
    } else {
        _delegate.onError(error);
    }
}

}  // namespace engine
