#pragma once

// Private to engine/net: everyone else uses performTransfer.

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <memory>
#include <stop_token>
#include <string>

#include "engine/core/Handle.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

/// Owns libcurl's handles, header list and error text for one transfer.
class CURLRaii {
public:
    /// Does its work on the first call only. Any thread.
    static void initialiseLibrary();

    CURLRaii();
    CURLRaii(const CURLRaii&) = delete;
    CURLRaii& operator=(const CURLRaii&) = delete;

    /// Sets up everything but the body's receiver. The request must outlive the transfer.
    bool init(const HttpRequest& request, const TransferOptions& options);
    /// Points the next `perform` at another address, the rest staying as it was.
    bool setUrl(const std::string& url);
    /// Gives the next `perform` this long in all; with no time left it fails at once as one that timed out.
    bool setTimeLeft(std::chrono::milliseconds left);

    template <class Value>
    bool setOption(CURLoption option, Value value) {
        return check(curl_easy_setopt(_easy.get(), option, value));
    }

    /// Runs the transfer; true when it completed, whatever the status. `code` is set if a server answered.
    bool perform(long& code, const std::stop_token& stop);

    /// The status of the answer being received, or 0 before one arrives.
    long responseCode() const;
    /// Whether the answer being received is a redirect that the request follows. libcurl follows none
    /// itself: the caller decides on each.
    bool isRedirect() const;
    /// The whole address that the redirect leads to, once its answer is complete; else null.
    const char* redirectTarget() const;

    /// Why the last call returned false.
    std::string error() const;

private:
    static std::size_t onHeader(char* bytes, std::size_t, std::size_t count, void* curl);
    bool check(CURLcode result);
    bool setSafetyRules(const TransferOptions& options);
    bool setTimeouts(const TransferOptions& options);
    bool setMethod(const HttpRequest& request, const TransferOptions& options);
    bool setHeaders(const HttpRequest& request);
    bool setCookies(const std::string& file);
    CURLcode runUntilDone(const std::stop_token& stop);

    // Declared before the handle, which refers to them until it is destroyed.
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    Handle<curl_slist, curl_slist_free_all> _headers;

    Handle<CURL, curl_easy_cleanup> _easy;
    Handle<CURLM, curl_multi_cleanup> _multi;
    CURLcode _result = CURLE_OK;
    bool _followsRedirects = false;
    /// The answer being received has named a location.
    bool _hasLocation = false;
};

}  // namespace engine
