/*
 * Performs one HTTP request on the calling thread and turns the outcome into a response. A
 * Transfer lives for a single request: it checks an address, lets libcurl fetch it, and repeats
 * this for each redirect, while libcurl's callbacks pass the body to a sink and the progress to
 * the options. Failures travel as text, an empty string meaning success. The sink is committed
 * only after the final status has proved good.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/core/Clock.h"
#include "engine/net/BodySink.h"
#include "engine/net/CURLRaii.h"
#include "engine/net/NetworkStandIn.h"

namespace engine {
namespace {

std::size_t bodyLimit(const TransferOptions& options) {
    if (options.maxBodySize != 0) return options.maxBodySize;
    return options.saveFile.empty() ? TransferOptions::kMaxBodyInMemory : TransferOptions::kMaxBodyInFile;
}

/// Fills in one response.
class Transfer {
public:
    Transfer(HttpResponse& response, const TransferOptions& options)
        : _response(response),
          _options(options),
          _sink(response.body, options.saveFile, bodyLimit(options)) {}

    /// Returns why the transfer failed, or nothing.
    std::string run(const std::stop_token& stop) {
        // An error that the sink already has after construction ends the request before anything
        // is sent.
        if (!_sink.error().empty()) return _sink.error();
        if (!allows(_response.request.url)) return kRefused;
        if (!_curl.init(_response.request, _options) || !listen()) return failure();
        // Taken once, before the first hop: with 60 s in all and 45 s spent on the first answer,
        // the next hop gets 15 s.
        const double deadline = Clock::now() + std::chrono::duration<double>(_options.totalTimeout).count();
        for (int redirects = 0;; ++redirects) {
            if (!_curl.setTimeLeft(timeLeft(deadline)) || !_curl.perform(_response.code, stop))
                return failure();
            const char* target = _curl.redirectTarget();
            if (!target) break;
            // Counts the redirects already followed, so with a limit of 10 the eleventh redirect
            // answer fails the transfer.
            if (redirects == TransferOptions::kMaxRedirects) {
                return "Stopped after " + std::to_string(redirects) + " redirects";
            }
            if (!allows(target)) return kRefused;
            if (!_curl.setUrl(target)) return failure();
        }
        if (!isSuccess(_response.code)) return "The server answered " + std::to_string(_response.code);
        _sink.commit();
        return _sink.error();
    }

private:
    static constexpr const char* kRefused = "The address is not one that this request may fetch";

    /// The hops of a redirected request share the one time-out.
    static std::chrono::milliseconds timeLeft(double deadline) {
        // Rounds up, so that 0.2 ms left is passed on as 1 ms and not as no time at all.
        return std::chrono::ceil<std::chrono::milliseconds>(
            std::chrono::duration<double>(deadline - Clock::now()));
    }

    bool allows(std::string_view url) const { return !_options.allowsAddress || _options.allowsAddress(url); }

    // The sink's error goes first: when it refuses data, libcurl knows only that writing failed,
    // not why.
    std::string failure() const { return _sink.error().empty() ? _curl.error() : _sink.error(); }

    bool isSuccess(long code) const { return code >= HttpResponse::kOk && code <= _options.lastSuccessCode; }

    bool listen() {
        return _curl.setOption(CURLOPT_WRITEFUNCTION, &onData) && _curl.setOption(CURLOPT_WRITEDATA, this) &&
               _curl.setOption(CURLOPT_XFERINFOFUNCTION, &onProgress) &&
               _curl.setOption(CURLOPT_XFERINFODATA, this) &&
               _curl.setOption(CURLOPT_NOPROGRESS, long{!_options.onProgress});
    }

    static std::size_t onData(char* bytes, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // A redirect's own body is no part of the answer.
        if (self._curl.isRedirect()) return count;
        return self._sink.append({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
    }

    static int onProgress(void* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        // The total is 0 while the length is unknown, and dividing by it would give no usable
        // share.
        if (total > 0) {
            const double share = static_cast<double>(received) / static_cast<double>(total);
            static_cast<Transfer*>(transfer)->report(static_cast<float>(100 * share));
        }
        return 0;
    }

    void report(float percent) {
        // The body of a redirect or an error page is no progress towards what was asked for.
        if (percent <= _reported || !isSuccess(_curl.responseCode())) return;
        // Starts at 0 and only grows, so a share of 0 or a repeated one is not reported.
        _reported = percent;
        _options.onProgress(percent);
    }

    HttpResponse& _response;
    const TransferOptions& _options;
    BodySink _sink;
    // Declared after the sink and so destroyed before it, as its callbacks write there.
    CURLRaii _curl;
    float _reported = 0;
};

}  // namespace

HttpResponse performTransfer(HttpRequest request, const TransferOptions& options, std::stop_token stop) {
    if (NetworkStandIn* standIn = NetworkStandIn::current) return standIn->transfer(std::move(request));

    HttpResponse response{.request = std::move(request)};
    response.error = options.methods.contains(response.request.method)
                         ? Transfer(response, options).run(stop)
                         : "The request method is not supported";
    response.succeeded = response.error.empty();
    return response;
}

}  // namespace engine
