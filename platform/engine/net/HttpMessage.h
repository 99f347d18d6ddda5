#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete, Unknown };

struct HttpResponse;
using HttpCallback = std::function<void(const HttpResponse&)>;

/// What to ask of a server, and whom to tell.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url = {};
    /// Sent with POST and PUT; the type is a form unless a header says otherwise.
    std::string body = {};
    /// Whole lines, such as "Accept: text/plain".
    std::vector<std::string> headers = {};
    /// The caller's own label; never sent.
    std::string tag = {};
    HttpCallback callback = {};
    /// Anything that should come back with the response; never sent.
    std::any userData = {};
};

/// The outcome of one request.
struct HttpResponse {
    static constexpr long kNoCode = -1;
    static constexpr long kOk = 200;

    HttpRequest request = {};
    /// The whole answer arrived and its status means success.
    bool succeeded = false;
    /// The HTTP status, or kNoCode when no server answered.
    long code = kNoCode;
    /// As much of the body as arrived, also after a failure.
    std::string body = {};
    /// Why the request failed; empty on success.
    std::string error = {};

    /// Hands this response to its request's callback, if there is one.
    void deliver() const {
        if (request.callback) request.callback(*this);
    }
};

}  // namespace engine
