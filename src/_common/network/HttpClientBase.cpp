/*
 * Gathers the client's settings into the options of a transfer; without a CA file of its own it
 * takes the application's, and an unset cookie file stays empty.
 */
#include "_common/network/HttpClientBase.h"

#include "engine/core/Files.h"

void HttpClientBase::enableCookies(const char* fileName) {
    _strCookieFile = fileName ? fileName : engine::files::writableFolder() + "cookieFile.txt";
}

engine::TransferOptions HttpClientBase::makeOptions() const {
    return {.connectTimeout = _connectTimeout,
            .totalTimeout = _readTimeout,
            .caFile = _strCaFile.empty() ? engine::trustedCaFile() : _strCaFile,
            .cookieFile = _strCookieFile};
}
