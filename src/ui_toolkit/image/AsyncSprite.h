#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "_common/network/cache/HttpCacheClient.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

/// Shows a placeholder at once, and over it a picture from the network, fitted to its width and clipped.
class AsyncSprite : public engine::Node {
public:
    enum class TIMAGE_SOURCE { FILE, FRAME };
    /// Called once when a load ends, unless a newer load has replaced it.
    using Callback = std::function<void(AsyncSprite* sprite, bool ok)>;

    /// Takes the placeholder's size or, without one, that of the first picture.
    static AsyncSprite* create(const std::string& placeholder = {},
                               TIMAGE_SOURCE source = TIMAGE_SOURCE::FRAME);

    /// Loads through the caches with the address as the key.
    void loadUrlImageWithFileCache2(const std::string& url, Callback callback = {});
    /// Looks for a texture under the key, then for the address's cache file, and only then downloads.
    void loadUrlImageWithFileCache(const std::string& url, const std::string& key, Callback callback = {});
    /// Downloads, and keeps this sprite alive until the answer has come.
    void loadUrlImage(const std::string& url, const std::string& key, Callback callback = {});

    /// Shows the image and keeps its texture under the current key; false for null.
    bool setImageData(const engine::Image* image);
    /// Null hides the picture and answers false.
    bool setTextureData(engine::Texture* texture);
    /// Goes back to the placeholder. A download that is under way will not be shown.
    void clearOverImage();

    /// Null until a picture has arrived.
    engine::Sprite* getOverImage() const { return _pOverImage; }
    const std::string& getLastKey() const { return _strLastKey; }

    void setSize(engine::Size size) override;

    bool _bFadeIn = true;
    /// Its width is taken off the picture's before fitting, which crops the sides.
    engine::Size _trimSize;
    HttpCacheClient::CacheType _cacheType = HttpCacheClient::CacheType::IMAGE;
    /// Downloads only from addresses for which it holds, also where a redirect leads; empty allows any.
    std::function<bool(std::string_view url)> _isAllowedAddress;

private:
    void initCustom(const std::string& placeholder, TIMAGE_SOURCE source);
    void beginLoad(const std::string& key, Callback callback);
    void download(const std::string& url);
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    void showDownload(const engine::HttpResponse& response);
    void endLoad(bool ok);

    engine::Sprite* _pPlaceholder = nullptr;
    engine::Sprite* _pOverImage = nullptr;
    std::string _strKey;
    std::string _strLastKey;
    Callback _callback;
    bool _bChanged = false;
    bool _bCleared = false;
    bool _bSaveToFile = false;
};
