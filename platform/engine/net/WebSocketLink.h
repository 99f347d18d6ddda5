#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// The half of a WebSocket that lives on the network thread. Its operations may be called from any thread.
class WebSocketLink {
public:
    /// Called through the main-thread queue.
    struct Events {
        std::function<void()> opened;
        std::function<void(const std::string& text)> received;
        /// The last event; `error` is empty after an orderly close.
        std::function<void(const std::string& error)> ended;
    };

    static std::shared_ptr<WebSocketLink> open(const std::string& url, Events events);

    virtual ~WebSocketLink() = default;
    virtual void send(std::string text) = 0;
    virtual void close() = 0;
};

}  // namespace engine
