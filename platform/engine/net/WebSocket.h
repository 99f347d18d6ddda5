#pragma once

#include <memory>
#include <string>

#include "engine/core/Lifetime.h"

namespace engine {

class WebSocketLink;

/// A client connection to a "wss://host[:port][/path]" address. Main thread only.
/// The server's certificate and host name are always verified (see Trust.h).
class WebSocket {
public:
    enum class State { Connecting, Open, Closing, Closed };

    /// Receives the events from the main-thread queue. Every connection ends with exactly one
    /// onClose or onError. The socket may be destroyed inside any of these calls.
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void onOpen() = 0;
        virtual void onMessage(const std::string& text) = 0;
        virtual void onClose() = 0;
        virtual void onError(const std::string& reason) = 0;
    };

    /// Starts connecting; an unusable address is reported through onError like any other failure.
    WebSocket(Delegate& delegate, const std::string& url);
    /// Never blocks. What was sent still goes out before the connection closes; no event follows.
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    State state() const { return _state; }

    /// Queues one text frame; ignored unless the socket is open.
    void send(std::string text);
    /// Closes after the queued frames. No further message is delivered.
    void close();

private:
    void opened();
    void received(const std::string& text);
    void ended(const std::string& error);

    Delegate& _delegate;
    State _state = State::Connecting;
    std::shared_ptr<WebSocketLink> _link;
    Lifetime _lifetime;
};

}  // namespace engine
