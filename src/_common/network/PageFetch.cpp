/*
 * Performs a blocking request and moves the body out; a successful but empty page gives an empty
 * string, not nothing.
 */
#include "_common/network/PageFetch.h"

#include "_common/network/HttpsRequestClient.h"

std::optional<std::string> fetchPage(const std::string& url) {
    engine::HttpResponse page = HttpsRequestClient::getInstance()->sendSync({.url = url});
    if (!page.succeeded) return std::nullopt;
    return std::move(page.body);
}
