/*
 * Shows a picture that may arrive late, above an optional placeholder and clipped to the node. A
 * load first records its key and callback, then takes the picture from a cache or sends a request
 * tagged with the key. An answer counts only while its key is current and the picture has not been
 * cleared. Images, textures and decoded bytes all end in setTextureData, which shows and fits the
 * picture, and endLoad then reports to the callback.
 */
#include "ui_toolkit/image/AsyncSprite.h"

#include <algorithm>

#include "_common/media/ImageCacheManager.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using engine::HttpResponse;
using engine::Image;
using engine::Ref;
using engine::Sprite;
using engine::Texture;

namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr int Z_PLACEHOLDER = -1;

engine::Pictures& textureCache() {
    return engine::director().pictures();
}

}  // namespace

AsyncSprite* AsyncSprite::create(const std::string& placeholder, TIMAGE_SOURCE source) {
    auto* sprite = engine::make<AsyncSprite>();
    sprite->initCustom(placeholder, source);
    return sprite;
}

void AsyncSprite::initCustom(const std::string& placeholder, TIMAGE_SOURCE source) {
    setClipsChildren(true);
    setCascadesColor(true);
    setCascadesOpacity(true);
    if (placeholder.empty()) return;
    _pPlaceholder =
        add(source == TIMAGE_SOURCE::FRAME ? Sprite::create(placeholder) : Sprite::fromFile(placeholder),
            Z_PLACEHOLDER);
    // The node takes the placeholder's size, so a picture that comes later is scaled to this width
    // unless the size is changed.
    setSize(_pPlaceholder->size());
}

void AsyncSprite::loadUrlImageWithFileCache2(const std::string& url, Callback callback) {
    loadUrlImageWithFileCache(url, url, std::move(callback));
}

void AsyncSprite::loadUrlImageWithFileCache(const std::string& url, const std::string& key,
                                            Callback callback) {
    beginLoad(key, std::move(callback));
    // The cheaper source comes first, and the file is read only when no texture is found. Textures
    // are looked up by key, but files by URL.
    if (setTextureData(textureCache().findTexture(key)) ||
        setImageData(ImageCacheManager::getInstance()->getLocalCacheImageFromUrl(url))) {
        return endLoad(true);
    }
    _cacheType = HttpCacheClient::CacheType::NONE;
    _bSaveToFile = true;
    download(url);
}

void AsyncSprite::loadUrlImage(const std::string& url, const std::string& key, Callback callback) {
    beginLoad(key, std::move(callback));
    download(url);
}

void AsyncSprite::beginLoad(const std::string& key, Callback callback) {
    // Compared before the key is overwritten; setTextureData fades in only for a changed key.
    _bChanged = key != _strKey;
    _bCleared = false;
    _strKey = key;
    // The callback of a load still under way is dropped here without being called.
    _callback = std::move(callback);
    if (_pOverImage) _pOverImage->setVisible(false);
}

void AsyncSprite::download(const std::string& url) {
    if (_pOverImage) textureCache().removeTexture(_pOverImage->frame().texture.get());
    // The Ref keeps this sprite alive until the answer comes, even if it has left the scene by
    // then.
    const auto complete = [self = Ref(this)](const HttpResponse& response) {
        self->onHttpRequestCompleted(response);
    };
    HttpCacheClient::getInstance()->sendImmediate({.url = url, .tag = _strKey, .callback = complete},
                                                  _cacheType, {}, {.allowsAddress = _isAllowedAddress});
}

void AsyncSprite::onHttpRequestCompleted(const HttpResponse& response) {
    // After loads for "a" and then "b", the answer tagged "a" ends here, and the callback goes on
    // waiting for "b".
    if (response.request.tag != _strKey || _bCleared) return;
    if (response.succeeded) {
        showDownload(response);
    } else {
        // Hides the picture, so that the placeholder shows.
        setTextureData(nullptr);
    }
    endLoad(response.succeeded);
}

void AsyncSprite::showDownload(const HttpResponse& response) {
    const std::any& handedOver = response.request.userData;
    // The request may carry a finished image or texture. This form of any_cast gives null for
    // another type instead of throwing, so the body is decoded only when neither is there.
    if (const auto* image = std::any_cast<Ref<Image>>(&handedOver)) {
        setImageData(*image);
    } else if (const auto* texture = std::any_cast<Ref<Texture>>(&handedOver)) {
        setTextureData(*texture);
    } else if (engine::Bitmap bitmap = engine::Bitmap::decode(response.body); !bitmap.isEmpty()) {
        // Reached only once the body has decoded, so unreadable data is not written to the file
        // cache. The exchange clears the flag, so one request to save leads to one write.
        if (std::exchange(_bSaveToFile, false)) {
            ImageCacheManager::getInstance()->saveLocalCacheFileFromUrl(response.request.url, &response.body);
        }
        setImageData(Image::create(std::move(bitmap)));
    }
}

void AsyncSprite::endLoad(bool ok) {
    // The member is emptied before the call, so the callback may start a new load on this sprite
    // without its own callback being lost.
    if (const Callback callback = std::exchange(_callback, nullptr)) callback(this, ok);
}

bool AsyncSprite::setImageData(const Image* image) {
    if (!image) return false;
    _strLastKey = _strKey;
    return setTextureData(textureCache().addTexture(_strKey, image->bitmap()));
}

bool AsyncSprite::setTextureData(Texture* texture) {
    if (_pOverImage) _pOverImage->setVisible(texture != nullptr);
    if (!texture) return false;

    if (!_pOverImage) _pOverImage = add(Sprite::create());
    _pOverImage->setTexture(texture);
    // A node without a size takes the texture's. Otherwise setting the present size again is still
    // needed, because it scales and centres the new picture.
    setSize(width() == 0 && height() == 0 ? texture->size() : size());

    const bool fades = _bFadeIn && _bChanged;
    // A fade still running from the picture before would go on changing the opacity set next.
    _pOverImage->stopActions();
    _pOverImage->setOpacity(fades ? 0 : engine::kOpaque);
    if (fades) _pOverImage->run(engine::act::fadeIn(FADE_SECONDS));
    return true;
}

// Removes the picture and has an answer still on its way ignored, without a callback, until the
// next load resets the flag.
void AsyncSprite::clearOverImage() {
    // Otherwise a recycled list row would get the late picture of the player whom it showed before.
    _bCleared = true;
    if (_pOverImage) std::exchange(_pOverImage, nullptr)->removeFromParent();
}

void AsyncSprite::setSize(engine::Size size) {
    Node::setSize(size);
    if (_pPlaceholder) _pPlaceholder->setPosition(center());
    if (!_pOverImage) return;
    // Scaled by width alone, so the picture keeps its proportions and the node clips what is too
    // high. A node 100 wide, a picture of 210 and a trim of 10 give 100 / 200 = 0.5. The lower
    // bound of 1 prevents a division by zero.
    _pOverImage->setScale(width() / std::max(_pOverImage->width() - _trimSize.width, 1.f));
    _pOverImage->setPosition(center());
}
