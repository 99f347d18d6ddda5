/*
 * Performs requests on the calling thread or on a single worker, whose one thread keeps the queued
 * ones in order. Both ways share `makeOptions` and end in the request's own callback.
 */
#include "_common/network/HttpsRequestClient.h"

#include "engine/core/Scheduler.h"

using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;

engine::TransferOptions HttpsRequestClient::makeOptions(const HttpRequest& request) const {
    // A DELETE differs from the other methods in two options: it does not follow redirects, and it
    // names itself "delete".
    const bool isDelete = request.method == HttpMethod::Delete;
    return {.connectTimeout = _connectTimeout,
            .totalTimeout = _readTimeout,
            .methods = {HttpMethod::Get, HttpMethod::Post, HttpMethod::Delete},
            .followRedirects = !isDelete,
            .lastSuccessCode = HttpResponse::kOk,
            .methodName = isDelete ? "delete" : ""};
}

HttpResponse HttpsRequestClient::sendSync(HttpRequest request) const {
    const auto options = makeOptions(request);
    HttpResponse response = engine::performTransfer(std::move(request), options);
    response.deliver();
    return response;
}

void HttpsRequestClient::send(HttpRequest request, TCALLBACK_THREAD thread) {
    // The options are copied before queueing, so a timeout changed later affects only later
    // requests.
    const auto options = makeOptions(request);
    // Delivery on the main thread goes through this guard, which ties it to the client's lifetime;
    // delivery on the worker looks at the stop token instead.
    auto dispatch = _lifetime.guard(&dispatchResponseCallbacks);
    _worker.post(
        [request = std::move(request), options, thread, dispatch](const std::stop_token& stop) mutable {
            HttpResponse response = engine::performTransfer(std::move(request), options, stop);
            if (thread == TCALLBACK_THREAD::MAIN) {
                engine::runOnMainThread(
                    [response = std::move(response), dispatch]() mutable { dispatch(response); });
            } else if (!stop.stop_requested()) {
                response.deliver();
            }
        });
}
