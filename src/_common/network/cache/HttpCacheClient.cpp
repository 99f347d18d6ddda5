/*
 * Answers requests from tables of bodies, images, textures and file paths, and fills them with
 * what the engine's client fetches. `prepareToSend` looks for an entry first; on a miss it
 * replaces the request's callback, so that the answer passes through `onHttpRequestCompleted` to
 * the worker, which decodes or writes it, and back to the main thread, where `storeAndDeliver`
 * records it and calls the caller's callback. Only main-thread steps touch the tables, so they
 * need no lock.
 */
#include "_common/network/cache/HttpCacheClient.h"

#include "_common/network/CacheFileName.h"
#include "_common/storage/PathManager.h"
#include "engine/core/Files.h"
#include "engine/core/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"

using engine::HttpRequest;
using engine::HttpResponse;

namespace {

// The body is part of the key, so that posts to one address with different bodies stay apart:
// address "u" with body "a=1" gives "u:::a=1".
std::string getCacheKey(const HttpRequest& request) {
    return request.body.empty() ? request.url : request.url + ":::" + request.body;
}

/// Assigns the table's entry, if there is one.
template <class Table, class Target>
bool copyEntry(const Table& table, const std::string& key, Target& target) {
    const auto entry = table.find(key);
    if (entry != table.end()) target = entry->second;
    return entry != table.end();
}

}  // namespace

HttpCacheClient::HttpCacheClient() : _strCachePath(PathManager::getInstance()->getCachePath()) {}

void HttpCacheClient::sendImmediate(HttpRequest request, CacheType type, const std::string& fileName,
                                    engine::TransferOptions options) {
    if (prepareToSend(request, type, fileName)) {
        engine::HttpClient::main().sendImmediate(std::move(request), std::move(options));
    }
}

void HttpCacheClient::send(HttpRequest request, CacheType type) {
    if (prepareToSend(request, type, "")) engine::HttpClient::main().send(std::move(request));
}

/// False when the cache has answered; otherwise routes the coming answer through this client.
bool HttpCacheClient::prepareToSend(HttpRequest& request, CacheType type, const std::string& fileName) {
    // The callback stays as it was, so the answer goes straight to the caller and no table is read
    // or filled.
    if (type == CacheType::NONE) return true;
    const std::string key = getCacheKey(request);
    if (checkExistCacheData(key, request, type)) return false;

    std::string path = fileName;
    // A full path is used as it stands. Otherwise "a/b" becomes "a_b" in the cache folder, and an
    // empty name is replaced by the digest of the key.
    if (!fileName.starts_with('/')) {
        const std::string name = fileName.empty() ? getCacheFileName(key) : getFlatCacheFileName(fileName);
        // A key whose name cannot be made is answered, but not kept.
        path = name.empty() ? name : _strCachePath + name;
    }
    // The caller's callback is captured before it is overwritten and put back into the response,
    // so that `deliver` reaches the caller and does not enter this function again.
    request.callback =
        _lifetime.guard([this, type, path, callback = request.callback](HttpResponse response) {
            response.request.callback = callback;
            onHttpRequestCompleted(std::make_shared<SDownload>(SDownload{std::move(response), type, path}));
        });
    return true;
}

bool HttpCacheClient::checkExistCacheData(const std::string& key, const HttpRequest& request,
                                          CacheType type) {
    // Filled in as a success beforehand; it is delivered only if an entry completes it.
    HttpResponse response{.request = request, .succeeded = true, .code = HttpResponse::kOk};
    if (!findCached(key, type, response)) return false;
    response.deliver();
    return true;
}

bool HttpCacheClient::findCached(const std::string& key, CacheType type, HttpResponse& response) {
    switch (type) {
        case CacheType::RAW_DATA: return copyEntry(_mapRawData, key, response.body);
        case CacheType::IMAGE: return copyEntry(_mapImage, key, response.request.userData);
        case CacheType::TEXTURE: return copyEntry(_mapTexture, key, response.request.userData);
        // An empty body counts as a miss, so the request is then carried out again.
        case CacheType::FILE: response.body = readCachedFile(key); return !response.body.empty();
        case CacheType::NONE: break;
    }
    return false;
}

/// An entry whose file has gone, or is empty, is forgotten.
std::string HttpCacheClient::readCachedFile(const std::string& key) {
    const auto entry = _mapFile.find(key);
    if (entry == _mapFile.end()) return {};
    std::string bytes = readFile(entry->second).value_or("");
    if (bytes.empty()) _mapFile.erase(entry);
    return bytes;
}

void HttpCacheClient::onHttpRequestCompleted(std::shared_ptr<SDownload> download) {
    // Made here on the main thread and run there again after the worker's step; the guard ties it
    // to this client's lifetime.
    auto finish = _lifetime.guard([this](SDownload& done) { storeAndDeliver(done); });
    // The request may hold main-thread objects, so the worker hands on its only reference.
    _worker.post([download = std::move(download), finish](const std::stop_token&) mutable {
        decodeOrWrite(*download);
        engine::runOnMainThread([download = std::move(download), finish]() mutable { finish(*download); });
    });
}

/// The slow step, on the worker thread. It touches no table.
void HttpCacheClient::decodeOrWrite(SDownload& download) {
    // A failed answer still travels on to `storeAndDeliver`, so that the caller hears of the
    // error.
    if (!download.response.succeeded) return;
    if (download.type == CacheType::FILE) {
        // Clearing the path after a failed write keeps the file out of the table; the caller still
        // receives the body.
        if (!download.path.empty() && !writeFile(download.path, download.response.body))
            download.path.clear();
    } else if (download.type != CacheType::RAW_DATA) {
        download.bitmap = engine::Bitmap::decode(download.response.body);
    }
}

void HttpCacheClient::storeAndDeliver(SDownload& download) {
    const HttpResponse& response = download.response;
    if (download.type == CacheType::IMAGE || download.type == CacheType::TEXTURE) {
        return storePicture(download).deliver();
    }
    const std::string key = getCacheKey(response.request);
    if (response.succeeded && download.type == CacheType::RAW_DATA) _mapRawData[key] = response.body;
    if (response.succeeded && download.type == CacheType::FILE && !download.path.empty())
        _mapFile[key] = download.path;
    response.deliver();
}

/// Returns the response that hands the picture over.
HttpResponse HttpCacheClient::storePicture(SDownload& download) {
    HttpResponse response{.request = download.response.request, .code = HttpResponse::kOk};
    const bool isImage = download.type == CacheType::IMAGE;
    const std::string key = isImage ? response.request.url : getCacheKey(response.request);
    // The bitmap is empty when the transfer failed or the body could not be decoded; an entry
    // already in the table is then left alone.
    if (!download.bitmap.isEmpty()) {
        if (isImage) {
            _mapImage[key] = engine::Image::create(std::move(download.bitmap));
        } else {
            _mapTexture[key] = engine::director().pictures().addTexture(key, std::move(download.bitmap));
        }
    }
    // Reading the table back puts the picture into the user data. It also means that a failed
    // download still succeeds if an earlier one left a picture under the same key.
    response.succeeded = findCached(key, download.type, response);
    if (!response.succeeded) {
        response.error =
            download.response.succeeded ? "The answer is not a picture" : download.response.error;
    }
    return response;
}

void HttpCacheClient::clearCacheData() {
    _mapRawData.clear();
    _mapImage.clear();
    _mapTexture.clear();
    // Deletes the files recorded in the table, including those that a caller placed by full path
    // outside the cache folder. This has to precede clearing the table, which holds the only list
    // of them.
    for (const auto& [key, path] : _mapFile) engine::files::remove(path);
    _mapFile.clear();
}

std::optional<std::string> HttpCacheClient::readFile(const std::string& path) {
    return engine::files::read(path);
}

bool HttpCacheClient::writeFile(const std::string& path, std::string_view data) {
    return engine::files::write(path, data);
}

// The text must not be null. Where `int` is narrower than the hash, the upper bits are lost, so
// the result can be negative, and different texts can share one.
int HttpCacheClient::hash(const char* text) {
    return static_cast<int>(std::hash<std::string_view>()(text));
}
