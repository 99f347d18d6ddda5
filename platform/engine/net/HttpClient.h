#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

class WorkerPool;

/// Performs requests in the background. Used from the main thread, where every callback runs, never
/// before `send` has returned. A callback that can outlive its receiver must be guarded by it.
class HttpClient {
public:
    /// The client that the application shares.
    static HttpClient& main();

    HttpClient();
    /// As cancelAll.
    ~HttpClient();

    /// Performs the request after those sent before it, so replies come in the order of the requests.
    void send(HttpRequest request, TransferOptions options = {});
    /// Performs the request beside the others.
    void sendImmediate(HttpRequest request, TransferOptions options = {});

    /// Abandons every request without waiting for any server; none of their callbacks will run.
    void cancelAll();

private:
    struct Workers;

    void start(WorkerPool& pool, HttpRequest request, TransferOptions options);

    std::unique_ptr<Workers> _workers;
    Lifetime _lifetime;
};

}  // namespace engine
