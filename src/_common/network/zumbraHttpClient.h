#pragma once

#include "_common/Singleton.h"
#include "_common/network/HttpClientBase.h"

/// An HTTP client with cookies and a blocking send. Main thread only.
class zumbraHttpClient : public Singleton<zumbraHttpClient>, public HttpClientBase {
public:
    /// Abandons every request; their callbacks are not called.
    static void destroyInstance() { delete peekInstance(); }

    /// Performs the request after those sent before it; its callback runs on the main thread.
    void send(engine::HttpRequest request) { _client.send(std::move(request), makeOptions()); }
    /// The same, beside the others.
    void sendImmediate(engine::HttpRequest request) {
        _client.sendImmediate(std::move(request), makeOptions());
    }
    /// Blocks for the whole transfer, and calls the request's callback before it returns.
    void sendAndWaitFinish(engine::HttpRequest request) const {
        engine::performTransfer(std::move(request), makeOptions()).deliver();
    }
};
