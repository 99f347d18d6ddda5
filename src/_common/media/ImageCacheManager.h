#pragma once

#include <map>
#include <set>
#include <string>

#include "_common/Singleton.h"
#include "engine/render/Image.h"

/// Keeps decoded images in memory, and downloaded ones as files named after their address.
/// An image that it does not keep lives until the end of the frame.
class ImageCacheManager : public Singleton<ImageCacheManager> {
public:
    /// Never null: a file that cannot be loaded gives an empty image, which is not kept.
    engine::Image* getImageFromPath(const std::string& path);
    /// Null when nothing is kept, or the address is known to have no image.
    engine::Image* getImageFromUrl(const std::string& url) const;
    /// A null image records that the key has none.
    void addImage(engine::Image* image, const std::string& key);
    /// Forgets what is in memory; the files stay.
    void clear();

    /// Empty for an address that has no file: one whose name cannot be made.
    std::string getLocalFileNameFromUrl(const std::string& url) const;
    bool isExistLocalCacheFileFromUrl(const std::string& url) const;
    /// Null when there is no file or it does not decode.
    engine::Image* getLocalCacheImageFromUrl(const std::string& url) const;
    /// Makes sure that the address has a file that decodes, writing one whole or not at all; false for an
    /// address that has no file. Without `bytes` the picture is downloaded, which blocks the caller.
    bool saveLocalCacheFileFromUrl(const std::string& url, const std::string* bytes = nullptr) const;
    void removeLocalCacheFileFromUrl(const std::string& url) const;

private:
    std::map<std::string, engine::Ref<engine::Image>> _mapImage;
    std::set<std::string> _setNoImageUrl;
};
