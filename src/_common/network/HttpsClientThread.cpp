/*
 * Runs one transfer on its own thread and brings the answer back to the main thread. `send` fills
 * the options, lets a subclass adjust them in `prepare` and starts the thread; `RunThread`
 * performs the transfer and queues `dispatchResponseCallbacks`, which calls `finish` and then the
 * request's callback. `_pSelf` is both the busy flag and the reference that keeps the object alive
 * between these steps.
 */
#include "_common/network/HttpsClientThread.h"

#include "_common/storage/PathManager.h"
#include "_common/text/StrUtil.h"
#include "engine/core/Scheduler.h"

using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

constexpr long POST_MIN_BYTES_PER_SECOND = 100;
constexpr std::chrono::seconds POST_MAX_SLOW_TIME{100};
constexpr float PROGRESS_INTERVAL = 0.1f;
constexpr const char* PROGRESS_TIMER = "progress";

template <class Client, class... Arguments>
Client* makeAndSend(HttpRequest request, Arguments... arguments) {
    auto* client = engine::make<Client>(std::move(arguments)...);
    client->send(std::move(request));
    return client;
}

}  // namespace

HttpsClientThread* HttpsClientThread::createAndSend(HttpRequest request) {
    return makeAndSend<HttpsClientThread>(std::move(request));
}

void HttpsClientThread::send(HttpRequest request) {
    if (_pSelf) return;
    _pSelf = this;
    _bDelivered = false;
    _bHttps = StrUtil::ToUpper(request.url).starts_with("HTTPS:");
    _options = {.methods = {HttpMethod::Get, HttpMethod::Post}, .lastSuccessCode = HttpResponse::kOk};
    if (request.method == HttpMethod::Post) {
        _options.lowSpeedLimit = POST_MIN_BYTES_PER_SECOND;
        _options.lowSpeedTime = POST_MAX_SLOW_TIME;
    }
    // Must come before the thread starts, because `RunThread` reads the options without a lock.
    prepare(_options);
    _response = {.request = std::move(request)};
    startNotKill();
}

void HttpsClientThread::RunThread() {
    _response = engine::performTransfer(std::move(_response.request), _options);
    engine::runOnMainThread([this] { dispatchResponseCallbacks(); });
}

void HttpsClientThread::dispatchResponseCallbacks() {
    join();
    // Emptying the members first lets the callback call `send` on this object again; the local
    // reference keeps the object alive until this method returns.
    const auto self = std::move(_pSelf);
    const HttpResponse response = std::move(_response);
    finish(response);
    _bDelivered = true;
    response.deliver();
}

HttpsFileClientThread* HttpsFileClientThread::createAndSend(HttpRequest request, std::string fileName) {
    return makeAndSend<HttpsFileClientThread>(std::move(request), std::move(fileName));
}

std::string HttpsFileClientThread::getFullFileName() const {
    return PathManager::getInstance()->getDocumentPath() + _strFileName + ".mp4";
}

void HttpsFileClientThread::prepare(engine::TransferOptions& options) {
    _fProgress = 0;
    options.saveFile = getFullFileName();
    // The transfer only stores the number in an atomic; the main-thread timer picks it up and
    // calls the listener.
    options.onProgress = [this](float percent) { _fProgress = percent; };
    engine::Scheduler::main().every(this, PROGRESS_TIMER, PROGRESS_INTERVAL,
                                    [this](float) { dispatchProgressCallbacks(); });
}

void HttpsFileClientThread::finish(const HttpResponse&) {
    // The timer's function holds a bare `this`, so it has to go before the object can. The call
    // after it reports a percentage that arrived since the last tick.
    engine::Scheduler::main().cancel(this, PROGRESS_TIMER);
    dispatchProgressCallbacks();
}

void HttpsFileClientThread::dispatchProgressCallbacks() {
    const float percent = _fProgress;
    // The last value starts at -1, so even a first 0 is reported; readings of 0, 40 and 40 make
    // two calls.
    if (std::exchange(_fLastProgress, percent) != percent && _fnProgress) _fnProgress(percent);
}

HttpsStringClientThread* HttpsStringClientThread::createAndSend(HttpRequest request) {
    return makeAndSend<HttpsStringClientThread>(std::move(request));
}
