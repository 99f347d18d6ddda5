#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/net/HttpMessage.h"
#include "engine/net/Trust.h"

namespace engine {

/// How a request is carried out. The defaults are those of HttpClient.
struct TransferOptions {
    static constexpr std::chrono::seconds kConnectTimeout{30};
    static constexpr std::chrono::seconds kTotalTimeout{60};
    static constexpr std::size_t kMaxBodyInMemory = std::size_t{16} << 20;
    static constexpr std::size_t kMaxBodyInFile = std::size_t{2} << 30;
    static constexpr int kMaxRedirects = 10;

    std::chrono::milliseconds connectTimeout = kConnectTimeout;
    /// For the whole request, with every redirect that it follows.
    std::chrono::milliseconds totalTimeout = kTotalTimeout;
    /// Gives up below this many bytes a second for `lowSpeedTime`; 0 never does.
    long lowSpeedLimit = 0;
    std::chrono::seconds lowSpeedTime{0};

    /// A request with another method fails without being sent.
    std::set<HttpMethod> methods = {HttpMethod::Get, HttpMethod::Post, HttpMethod::Put, HttpMethod::Delete};
    /// Whether GET and DELETE follow redirects, at most kMaxRedirects of them; requests with a body never do.
    bool followRedirects = true;
    /// Only addresses for which it holds are fetched: the request's, and each that a redirect leads to.
    /// Empty allows every address.
    std::function<bool(std::string_view url)> allowsAddress;
    /// Statuses from 200 up to this one count as success.
    long lastSuccessCode = 299;
    /// Replaces the method's name on the request line.
    std::string methodName;

    std::string caFile = trustedCaFile();
    /// Cookies are read from and written back to this file; empty keeps none.
    std::string cookieFile;
    /// Receives the body in place of the response. The file appears whole on success, or not at all.
    std::string saveFile;
    /// A longer body fails the transfer; 0 chooses by where the body goes.
    std::size_t maxBodySize = 0;

    /// Called when the downloaded share (0 to 100) has grown: by performTransfer on its own thread, by
    /// HttpClient on the main thread.
    std::function<void(float percent)> onProgress;
};

/// Performs the request on the calling thread, without calling its callback.
/// Only http and https are fetched, also after a redirect, and the server's certificate and host name
/// are always verified. A stop request ends the transfer at once as a failure.
HttpResponse performTransfer(HttpRequest request, const TransferOptions& options = {},
                             std::stop_token stop = {});

}  // namespace engine
