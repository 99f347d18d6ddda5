#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "_common/Singleton.h"
#include "engine/core/WorkerPool.h"
#include "engine/net/HttpMessage.h"
#include "engine/net/HttpTransfer.h"
#include "engine/render/Texture.h"

/// Stands in front of the engine's HTTP client and keeps what it fetched for the rest of the run.
/// A cached answer calls the request's callback before `send` returns. Main thread only.
class HttpCacheClient : public Singleton<HttpCacheClient> {
public:
    enum class CacheType {
        NONE,
        RAW_DATA,
        /// The request's user data comes back as an `engine::Ref<engine::Image>`.
        IMAGE,
        /// The request's user data comes back as an `engine::Ref<engine::Texture>`.
        TEXTURE,
        FILE,
    };

    HttpCacheClient();

    /// `fileName` is where a FILE answer goes: a full path, a name in the cache folder, or empty for a
    /// name made from the request, and for one that cannot be made, nowhere. A request that the cache cannot
    /// answer is carried out with `options`.
    void sendImmediate(engine::HttpRequest request, CacheType type, const std::string& fileName = {},
                       engine::TransferOptions options = {});
    /// The same through the engine's queue.
    void send(engine::HttpRequest request, CacheType type);

    /// Answers the request from the cache if it can.
    bool checkExistCacheData(const std::string& key, const engine::HttpRequest& request, CacheType type);
    /// Forgets everything cached, and deletes its files.
    void clearCacheData();

    static std::optional<std::string> readFile(const std::string& path);
    static bool writeFile(const std::string& path, std::string_view data);
    static int hash(const char* text);

private:
    /// An answer on its way through the worker.
    struct SDownload {
        engine::HttpResponse response;
        CacheType type;
        std::string path;
        engine::Bitmap bitmap = {};
    };

    bool prepareToSend(engine::HttpRequest& request, CacheType type, const std::string& fileName);
    bool findCached(const std::string& key, CacheType type, engine::HttpResponse& response);
    std::string readCachedFile(const std::string& key);
    void onHttpRequestCompleted(std::shared_ptr<SDownload> download);
    static void decodeOrWrite(SDownload& download);
    void storeAndDeliver(SDownload& download);
    engine::HttpResponse storePicture(SDownload& download);

    const std::string _strCachePath;
    std::map<std::string, std::string> _mapRawData;
    std::map<std::string, engine::Ref<engine::Image>> _mapImage;
    std::map<std::string, engine::Ref<engine::Texture>> _mapTexture;
    std::map<std::string, std::string> _mapFile;
    engine::Lifetime _lifetime;
    engine::WorkerPool _worker{1};
};
