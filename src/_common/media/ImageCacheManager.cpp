#include "_common/media/ImageCacheManager.h"

#include "_common/network/CacheFileName.h"
#include "_common/network/HttpsRequestClient.h"
#include "_common/storage/PathManager.h"
#include "engine/core/Files.h"

using engine::Bitmap;
using engine::Image;

namespace {

bool writeIfPicture(const std::string& path, const std::string& bytes) {
    return !Bitmap::decode(bytes).isEmpty() && engine::files::write(path, bytes);
}

}  // namespace

Image* ImageCacheManager::getImageFromPath(const std::string& path) {
    if (const auto kept = _mapImage.find(path); kept != _mapImage.end()) return kept->second;
    Image* image = Image::create(Bitmap::load(path));
    if (!image->isEmpty()) addImage(image, path);
    return image;
}

Image* ImageCacheManager::getImageFromUrl(const std::string& url) const {
    const auto kept = _mapImage.find(url);
    return kept == _mapImage.end() || _setNoImageUrl.contains(url) ? nullptr : kept->second.get();
}

void ImageCacheManager::addImage(Image* image, const std::string& key) {
    if (image) {
        _mapImage[key] = image;
    } else {
        _setNoImageUrl.insert(key);
    }
}

void ImageCacheManager::clear() {
    _mapImage.clear();
    _setNoImageUrl.clear();
}

std::string ImageCacheManager::getLocalFileNameFromUrl(const std::string& url) const {
    const std::string name = getCacheFileName(url);
    // Without a name the path would be the folder's own. An empty path names no file to find, read or
    // delete, but a write would make a draft beside it.
    return name.empty() ? name : PathManager::getInstance()->getCachePath() + name;
}

bool ImageCacheManager::isExistLocalCacheFileFromUrl(const std::string& url) const {
    return PathManager::isExist(getLocalFileNameFromUrl(url));
}

Image* ImageCacheManager::getLocalCacheImageFromUrl(const std::string& url) const {
    Bitmap bitmap = Bitmap::load(getLocalFileNameFromUrl(url));
    return bitmap.isEmpty() ? nullptr : Image::create(std::move(bitmap));
}

bool ImageCacheManager::saveLocalCacheFileFromUrl(const std::string& url, const std::string* bytes) const {
    const std::string path = getLocalFileNameFromUrl(url);
    if (path.empty()) return false;
    if (!Bitmap::load(path).isEmpty()) return true;
    if (bytes) return writeIfPicture(path, *bytes);
    const auto download = HttpsRequestClient::getInstance()->sendSync({.url = url});
    return download.succeeded && writeIfPicture(path, download.body);
}

void ImageCacheManager::removeLocalCacheFileFromUrl(const std::string& url) const {
    engine::files::remove(getLocalFileNameFromUrl(url));
}
