/*
 * Follows pictures through the memory cache, the cache folder and a test web server. A picture is
 * kept once it has loaded, damaged files are replaced and good ones left alone. File names are
 * derived from addresses, so the tests also cover addresses that look like paths and names that
 * cannot be derived. After most attempts the folder is listed to show that nothing was left
 * behind.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "_common/media/ImageCacheManager.h"
#include "_common/network/CacheFileName.h"
#include "engine/core/Files.h"
#include "support/net/FailingDigest.h"
#include "support/net/NetworkTest.h"
#include "support/ui/EncodedPicture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ImageCacheManagerTest : public NetworkTest {
protected:
    ImageCacheManager& cache = *ImageCacheManager::getInstance();
    const std::string picture = encodedPicture(4, 2);
};

TEST_F(ImageCacheManagerTest, KeepsInMemoryOnlyWhatLoaded) {
    const std::string path = writable.path("a.png");
    // A missing file gives an empty image instead of null. It is not kept, so the same path loads
    // properly once the file exists.
    EXPECT_TRUE(cache.getImageFromPath(path)->isEmpty());
    writable.write("a.png", picture);
    engine::Image* image = cache.getImageFromPath(path);
    // Drops the temporary references. The image is then alive because the cache holds it, and the
    // next lookup must return the same object.
    engine::drainReleasePool();
    EXPECT_EQ(cache.getImageFromPath(path), image);
    EXPECT_EQ(image->bitmap().width, 4);

    cache.addImage(image, "url");
    EXPECT_EQ(cache.getImageFromUrl("url"), image);
    // Adding null under a known address leaves that address without an image.
    cache.addImage(nullptr, "url");
    EXPECT_EQ(cache.getImageFromUrl("url"), nullptr);
}

TEST_F(ImageCacheManagerTest, KeepsAGoodFileAndReplacesADamagedOne) {
    const std::string url = "https://h/a.png";
    const std::string file = "cache/" + getCacheFileName(url);
    const std::string other = encodedPicture(8, 8);
    // Half of the bytes make a file that exists but cannot be decoded.
    writable.write(file, picture.substr(0, picture.size() / 2));
    EXPECT_EQ(cache.getLocalCacheImageFromUrl(url), nullptr);

    EXPECT_TRUE(cache.saveLocalCacheFileFromUrl(url, &picture));
    // Reports success although the other picture is not written: the good file already there is
    // enough.
    EXPECT_TRUE(cache.saveLocalCacheFileFromUrl(url, &other));
    EXPECT_EQ(writable.read(file), picture);

    cache.removeLocalCacheFileFromUrl(url);
    EXPECT_FALSE(cache.isExistLocalCacheFileFromUrl(url));
}

TEST_F(ImageCacheManagerTest, DownloadsOnlyPicturesOfASaneSizeFromTheWeb) {
    server.answer("/text", {.body = "<html>"});
    // One pixel wider than the largest side allowed.
    server.answer("/huge", {.body = encodedPicture(engine::Bitmap::kMaxSide + 1, 1)});
    // The body is a good picture, so it must be the status that rejects it. The same goes for the
    // local file, where the address does.
    server.answer("/gone", {.status = 404, .body = picture});
    const std::string localFile = "file://" + writable.write("private.png", picture);
    for (const std::string& url :
         {server.url("/text"), server.url("/huge"), server.url("/gone"), localFile}) {
        EXPECT_FALSE(cache.saveLocalCacheFileFromUrl(url)) << url;
    }
    EXPECT_THAT(writable.list("cache"), IsEmpty());

    // The earlier failure is not remembered: the same address works as soon as it answers with a
    // picture.
    server.answer("/text", {.body = picture});
    EXPECT_TRUE(cache.saveLocalCacheFileFromUrl(server.url("/text")));
    EXPECT_NE(cache.getLocalCacheImageFromUrl(server.url("/text")), nullptr);
}

TEST_F(ImageCacheManagerTest, NoAddressReachesOutsideTheCacheFolder) {
    writable.write("private.png", picture);
    // The address is turned into a file name and not joined to the folder as a path, so the file
    // one level up is neither read nor removed. Saving such an address ends up inside the folder.
    EXPECT_EQ(cache.getLocalCacheImageFromUrl("../private.png"), nullptr);
    cache.removeLocalCacheFileFromUrl("../private.png");
    EXPECT_EQ(writable.read("private.png"), picture);
    EXPECT_TRUE(cache.saveLocalCacheFileFromUrl("../new.png", &picture));
    EXPECT_THAT(writable.list("cache"), ElementsAre(getCacheFileName("../new.png")));
}

TEST_F(ImageCacheManagerTest, AnAddressWhoseNameCannotBeMadeHasNoFile) {
    server.answer("/p", {.body = picture});
    writable.write("cache/kept.png", picture);
    // While this lives, no file name can be derived from an address, and the lookup returns an
    // empty one. Joined to the folder, an empty name would mean the cache folder itself.
    const FailingDigest failing;
    std::atomic<int> writes = 0;
    // Counts the files that are about to be created, so that even one removed again later would be
    // noticed.
    engine::files::setWriteFault([&](engine::files::WriteStep step) {
        if (step == engine::files::WriteStep::Create) ++writes;
        return false;
    });
    for (const std::string& url : {std::string("https://h/a.png"), server.url("/p")}) {
        EXPECT_EQ(cache.getLocalFileNameFromUrl(url), "") << url;
        EXPECT_FALSE(cache.isExistLocalCacheFileFromUrl(url)) << url;
        EXPECT_EQ(cache.getLocalCacheImageFromUrl(url), nullptr) << url;
        EXPECT_FALSE(cache.saveLocalCacheFileFromUrl(url, &picture)) << url;
        // For the server's address a good picture is waiting, so just the missing name can prevent
        // the save.
        EXPECT_FALSE(cache.saveLocalCacheFileFromUrl(url)) << url;
        cache.removeLocalCacheFileFromUrl(url);
    }
    // The callback refers to a local variable and must be gone before the test ends.
    engine::files::setWriteFault({});
    EXPECT_EQ(writes, 0);
    // The removals above must have spared both the folder and the file in it.
    EXPECT_THAT(writable.list(), ElementsAre("cache"));
    EXPECT_THAT(writable.list("cache"), ElementsAre("kept.png"));
}

}  // namespace
