#pragma once

#include <functional>
#include <string>

#include "_common/Singleton.h"
#include "_common/network/HttpClientBase.h"

struct HttpProgressRequest : engine::HttpRequest {
    /// Called on the main thread with a rising percentage, before the completion callback.
    std::function<void(float percent)> progressCallback = {};
    /// Receives the body, whole or not at all; empty keeps the body in the response.
    std::string saveFile = {};
};

/// An HTTP client that reports progress and can download into files, several at once. Main thread only.
class HttpProgressClient : public Singleton<HttpProgressClient>, public HttpClientBase {
public:
    /// Abandons every request; their callbacks are not called.
    static void destroyInstance() { delete peekInstance(); }

    /// Performs the request after those sent before it; its callbacks run on the main thread.
    void send(const HttpProgressRequest& request) { _client.send(request, makeOptionsFor(request)); }
    /// The same, beside the others.
    void sendImmediate(const HttpProgressRequest& request) {
        _client.sendImmediate(request, makeOptionsFor(request));
    }

private:
    engine::TransferOptions makeOptionsFor(const HttpProgressRequest& request) const {
        engine::TransferOptions options = makeOptions();
        options.saveFile = request.saveFile;
        options.onProgress = request.progressCallback;
        return options;
    }
};
