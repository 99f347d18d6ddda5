/*
 * Runs HTTP transfers on one libcurl easy handle, driven through a multi handle so that a stop
 * token can interrupt them. init sets every option and must succeed before perform. Redirects are
 * not followed here: onHeader notes whether the latest answer had a Location line, redirectTarget
 * gives the next address, and setUrl and setTimeLeft prepare the handle for another perform. Each
 * step reports through check, which keeps the last result for error().
 */
#include "engine/net/CURLRaii.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kFirstRedirectCode = 300;
constexpr long kLastRedirectCode = 399;
constexpr int kPollMilliseconds = 1000;

/// This machine's own servers are out of any proxy's reach, whatever the environment says.
std::string hostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    const std::string others = listed ? listed : "";
    // A lone "*" turns the proxy off for all hosts, but only when it is the whole list, so nothing
    // may be put in front of it.
    return others == "*" ? others : "localhost,127.0.0.1,::1," + others;
}

}  // namespace

void CURLRaii::initialiseLibrary() {
    // A static local runs the global set-up once, even when several threads construct their first
    // object together.
    [[maybe_unused]] static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
}

CURLRaii::CURLRaii() {
    initialiseLibrary();
    _easy.reset(curl_easy_init());
    _multi.reset(curl_multi_init());
}

bool CURLRaii::init(const HttpRequest& request, const TransferOptions& options) {
    // The constructor cannot report a failed allocation, so it surfaces here.
    if (!_easy || !_multi) return check(CURLE_FAILED_INIT);
    // libcurl would stop reading at a zero byte and fetch a different address.
    if (request.url.find('\0') != std::string::npos) return check(CURLE_URL_MALFORMAT);
    // The chain stops at the first option that fails. libcurl copies string options, so the
    // temporary proxy list may go at once; the error buffer and the request body are not copied
    // and must outlive the transfer.
    return setOption(CURLOPT_ERRORBUFFER, _errorText.data()) && setOption(CURLOPT_URL, request.url.c_str()) &&
           setOption(CURLOPT_NOPROXY, hostsWithoutProxy().c_str()) && setSafetyRules(options) &&
           setTimeouts(options) && setMethod(request, options) && setHeaders(request) &&
           setCookies(options.cookieFile) && setOption(CURLOPT_HEADERFUNCTION, &onHeader) &&
           setOption(CURLOPT_HEADERDATA, this);
}

// libcurl calls this once per header line, with an item size of 1, so count is the length in
// bytes. The line is not zero-terminated, and returning anything but count would abort the
// transfer.
std::size_t CURLRaii::onHeader(char* bytes, std::size_t, std::size_t count, void* curl) {
    constexpr std::string_view kStatusLine = "HTTP/";
    constexpr std::string_view kLocation = "location:";
    const std::string_view line(bytes, count);
    const auto startsWith = [&](std::string_view start) {
        return line.size() >= start.size() &&
               std::ranges::equal(line.substr(0, start.size()), start, [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    // Each answer, also an interim one, begins with its status line.
    auto& self = *static_cast<CURLRaii*>(curl);
    // Resetting here keeps a Location from an earlier answer on this handle from counting for the
    // current one.
    if (startsWith(kStatusLine)) self._hasLocation = false;
    if (startsWith(kLocation)) self._hasLocation = true;
    return count;
}

bool CURLRaii::setSafetyRules(const TransferOptions& options) {
    // libcurl follows no redirect itself: each is a transfer of its own, so these hold for every address.
    return setOption(CURLOPT_PROTOCOLS_STR, kProtocols) && setOption(CURLOPT_SSL_VERIFYPEER, 1L) &&
           setOption(CURLOPT_SSL_VERIFYHOST, 2L) &&
           (options.caFile.empty() || setOption(CURLOPT_CAINFO, options.caFile.c_str()));
}

bool CURLRaii::setTimeouts(const TransferOptions& options) {
    // Without QUICK_EXIT, abandoning a transfer waits for a name lookup that may hang for many seconds.
    return setOption(CURLOPT_NOSIGNAL, 1L) && setOption(CURLOPT_QUICK_EXIT, 1L) &&
           setOption(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count())) &&
           setOption(CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count())) &&
           setOption(CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedLimit) &&
           setOption(CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.lowSpeedTime.count()));
}

// Only GET and DELETE take over the redirect option; POST and PUT leave _followsRedirects
// untouched. A methodName in the options replaces the name sent, but the method still decides
// whether a body goes along.
bool CURLRaii::setMethod(const HttpRequest& request, const TransferOptions& options) {
    const auto setName = [&](const char* name) {
        return setOption(CURLOPT_CUSTOMREQUEST,
                         options.methodName.empty() ? name : options.methodName.c_str());
    };
    const auto setRedirects = [&] {
        _followsRedirects = options.followRedirects;
        return true;
    };
    const auto setBody = [&] {
        // libcurl keeps just the pointer, so the request must stay alive and unchanged through
        // perform. The explicit size lets a body contain zero bytes.
        return setOption(CURLOPT_POST, 1L) && setOption(CURLOPT_POSTFIELDS, request.body.data()) &&
               setOption(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    };
    switch (request.method) {
        case HttpMethod::Get: return setName("GET") && setRedirects();
        case HttpMethod::Delete: return setName("DELETE") && setRedirects();
        case HttpMethod::Post: return setName("POST") && setBody();
        case HttpMethod::Put: return setName("PUT") && setBody();
        case HttpMethod::Unknown: break;
    }
    return check(CURLE_BAD_FUNCTION_ARGUMENT);
}

bool CURLRaii::setHeaders(const HttpRequest& request) {
    for (const std::string& line : request.headers) {
        // Appending returns the head of the list, which changes only when the list was empty, so
        // ownership is taken once. On failure it returns null and leaves the old list intact,
        // still owned by _headers.
        curl_slist* head = curl_slist_append(_headers.get(), line.c_str());
        if (!head) return check(CURLE_OUT_OF_MEMORY);
        if (!_headers) _headers.reset(head);
    }
    // The list is not copied either; as a member it lives on through the transfer.
    return setOption(CURLOPT_HTTPHEADER, _headers.get());
}

bool CURLRaii::setCookies(const std::string& file) {
    // The same file is read for cookies and written back; libcurl writes the jar when the easy
    // handle is cleaned up.
    return file.empty() ||
           (setOption(CURLOPT_COOKIEFILE, file.c_str()) && setOption(CURLOPT_COOKIEJAR, file.c_str()));
}

bool CURLRaii::perform(long& code, const std::stop_token& stop) {
    // The multi interface is used for its wake-up alone: curl_easy_perform cannot be interrupted.
    if (curl_multi_add_handle(_multi.get(), _easy.get()) != CURLM_OK) return check(CURLE_FAILED_INIT);
    const bool completed = check(runUntilDone(stop));
    // With no answer the response code is 0, and the caller's value stays as it was.
    if (const long answered = responseCode()) code = answered;
    // Detached after failures and stops too, since a handle still attached could not be added for
    // the next perform.
    curl_multi_remove_handle(_multi.get(), _easy.get());
    return completed;
}

CURLcode CURLRaii::runUntilDone(const std::stop_token& stop) {
    // The callback runs on the thread that requests the stop, and curl_multi_wakeup may be called
    // from there. A wake-up that comes before the poll is not lost: it makes the next poll return
    // at once.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
    while (!stop.stop_requested()) {
        int count = 0;
        if (curl_multi_perform(_multi.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
        // Only one handle is attached, so the first message is the end of this transfer.
        if (const CURLMsg* done = curl_multi_info_read(_multi.get(), &count)) return done->data.result;
        if (curl_multi_poll(_multi.get(), nullptr, 0, kPollMilliseconds, nullptr) != CURLM_OK) {
            return CURLE_UNRECOVERABLE_POLL;
        }
    }
    // A stop is reported as an abort, so perform returns false.
    return CURLE_ABORTED_BY_CALLBACK;
}

bool CURLRaii::setUrl(const std::string& url) {
    return setOption(CURLOPT_URL, url.c_str());
}

bool CURLRaii::setTimeLeft(std::chrono::milliseconds left) {
    // libcurl takes a limit of 0 for none at all.
    if (left <= std::chrono::milliseconds::zero()) return check(CURLE_OPERATION_TIMEDOUT);
    return setOption(CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
}

bool CURLRaii::isRedirect() const {
    const long code = responseCode();
    // The status alone is not enough: a 304 carries no Location as a rule, and is then an ordinary
    // answer.
    return _followsRedirects && _hasLocation && code >= kFirstRedirectCode && code <= kLastRedirectCode;
}

const char* CURLRaii::redirectTarget() const {
    const char* target = nullptr;
    // The address is already made absolute by libcurl. The string belongs to the easy handle, so
    // copy it before the handle is used again; null means there is nothing to follow.
    if (isRedirect()) curl_easy_getinfo(_easy.get(), CURLINFO_REDIRECT_URL, &target);
    return target;
}

long CURLRaii::responseCode() const {
    long code = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &code);
    return code;
}

std::string CURLRaii::error() const {
    // The buffer holds the more detailed text, but stays empty for failures that check was handed
    // directly, such as a missing handle; the general text for the last result then serves.
    return _errorText.front() != '\0' ? _errorText.data() : curl_easy_strerror(_result);
}

bool CURLRaii::check(CURLcode result) {
    _result = result;
    return result == CURLE_OK;
}

}  // namespace engine
