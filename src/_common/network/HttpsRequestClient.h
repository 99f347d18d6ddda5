#pragma once

#include "_common/Singleton.h"
#include "engine/core/Lifetime.h"
#include "engine/core/WorkerPool.h"
#include "engine/net/HttpTransfer.h"

/// Performs GET, POST and DELETE requests, at once or through a queue. Only the status 200 is a success.
class HttpsRequestClient : public Singleton<HttpsRequestClient> {
public:
    enum class TCALLBACK_THREAD { MAIN, WORKER };

    /// Abandons the queued requests; their callbacks are not called.
    static void destroyInstance() { delete peekInstance(); }

    /// Blocks for the whole transfer, and calls the request's callback before it returns.
    engine::HttpResponse sendSync(engine::HttpRequest request) const;
    /// Performs the request after those sent before it.
    void send(engine::HttpRequest request, TCALLBACK_THREAD thread = TCALLBACK_THREAD::MAIN);

    std::chrono::milliseconds _connectTimeout = engine::TransferOptions::kConnectTimeout;
    std::chrono::milliseconds _readTimeout = engine::TransferOptions::kTotalTimeout;

private:
    engine::TransferOptions makeOptions(const engine::HttpRequest& request) const;
    static void dispatchResponseCallbacks(const engine::HttpResponse& response) { response.deliver(); }

    engine::Lifetime _lifetime;
    engine::WorkerPool _worker{1};
};
