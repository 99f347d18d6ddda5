#pragma once

#include <optional>
#include <string>

/// Fetches a web page over HTTPS, blocking the calling thread; nothing when the request fails. This is what
/// the platform bridge is given to read a store page with.
std::optional<std::string> fetchPage(const std::string& url);
