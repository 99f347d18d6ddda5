#pragma once

#include <string>

#include "engine/net/HttpClient.h"

/// The settings and the workers of a general HTTP client. Any status from 200 to 299 is a success.
class HttpClientBase {
public:
    /// Keeps cookies in the file, or with null in "cookieFile.txt" in the writable folder.
    void enableCookies(const char* fileName);
    /// Trusts the authorities in this file in place of the application's.
    void setSSLVerification(std::string caFile) { _strCaFile = std::move(caFile); }

    std::chrono::milliseconds _connectTimeout = engine::TransferOptions::kConnectTimeout;
    std::chrono::milliseconds _readTimeout = engine::TransferOptions::kTotalTimeout;

protected:
    ~HttpClientBase() = default;

    engine::TransferOptions makeOptions() const;

    engine::HttpClient _client;

private:
    std::string _strCookieFile;
    std::string _strCaFile;
};
