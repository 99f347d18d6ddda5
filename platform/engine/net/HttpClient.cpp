#include "engine/net/HttpClient.h"

#include "engine/core/Scheduler.h"
#include "engine/core/WorkerPool.h"
#include "engine/net/CURLRaii.h"

namespace engine {

struct HttpClient::Workers {
    static constexpr std::size_t kMaxParallelTransfers = 16;

    WorkerPool queued{1};
    WorkerPool immediate{kMaxParallelTransfers};
};

HttpClient& HttpClient::main() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : _workers(std::make_unique<Workers>()) {
    // Now rather than on a worker, so that at exit a static client stops before the TLS library does.
    CURLRaii::initialiseLibrary();
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, TransferOptions options) {
    start(_workers->queued, std::move(request), std::move(options));
}

void HttpClient::sendImmediate(HttpRequest request, TransferOptions options) {
    start(_workers->immediate, std::move(request), std::move(options));
}

void HttpClient::cancelAll() {
    _lifetime.revoke();
    _workers = std::make_unique<Workers>();
}

void HttpClient::start(WorkerPool& pool, HttpRequest request, TransferOptions options) {
    // The caller's functions may hold main-thread objects, so the worker only ever moves them, and they
    // travel back with the response to be destroyed on the main thread.
    auto progress = std::make_shared<std::function<void(float)>>();
    if (options.onProgress) {
        *progress = _lifetime.guard(std::move(options.onProgress));
        options.onProgress = [target = std::weak_ptr(progress)](float percent) {
            runOnMainThread([target, percent] {
                if (const auto report = target.lock()) (*report)(percent);
            });
        };
    }
    auto deliver = _lifetime.guard([](const HttpResponse& response) { response.deliver(); });
    pool.post([request = std::move(request), options = std::move(options), progress = std::move(progress),
               deliver](const std::stop_token& stop) mutable {
        runOnMainThread([response = performTransfer(std::move(request), options, stop),
                         progress = std::move(progress), deliver]() mutable { deliver(response); });
    });
}

}  // namespace engine
