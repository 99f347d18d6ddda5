#pragma once

#include <atomic>
#include <memory>

#include "engine/net/HttpMessage.h"
#include "engine/net/WebSocketLink.h"

namespace engine {

/// Takes the place of the network, for a test whose addresses must never be reached.
class NetworkStandIn {
public:
    /// Null for the real network. It has to outlive every transfer that began while it was set.
    static inline std::atomic<NetworkStandIn*> current = nullptr;

    /// Called on the thread of the transfer.
    virtual HttpResponse transfer(HttpRequest request) = 0;
    virtual std::shared_ptr<WebSocketLink> openSocket(WebSocketLink::Events events) = 0;

protected:
    ~NetworkStandIn() = default;
};

}  // namespace engine
