#include <gmock/gmock.h>

#include <filesystem>

#include "_common/device/HelperNatives.h"
#include "_common/storage/PathManager.h"
#include "support/DeviceTest.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using PathManagerTest = DeviceTest;

TEST_F(PathManagerTest, FoldersAreCreatedOnDemand) {
    const PathManager& paths = *PathManager::getInstance();
    EXPECT_EQ(paths.getConfigPath(), writable.path("document/config/"));
    EXPECT_EQ(paths.getCachePath("a/b/"), writable.path("cache/a/b/"));
    EXPECT_TRUE(fs::is_directory(writable.path("document/config")));
    EXPECT_TRUE(fs::is_directory(writable.path("cache/a/b")));

    const std::string underAFile = writable.write("file", "") + "/sub/";
    for (const std::string& path : {std::string(), std::string("/kivo-none/sub/"), underAFile}) {
        EXPECT_FALSE(PathManager::createFolder(path)) << path;
    }
}

TEST_F(PathManagerTest, TheJavaSideSetsTheExternalFolderThroughTheMainThread) {
    javaVm.linkNative(java::HelperClass::kName, "nativeSetExternalPath",
                      Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeSetExternalPath);
    fs::create_directory(writable.path("card"));
    javaHelper.reportStorage(writable.path(), writable.path("card"));
    EXPECT_EQ(PathManager::peekInstance(), nullptr);
    runPosted();
    EXPECT_EQ(PathManager::getInstance()->getSDCardPath("sub/"), writable.path("card/sub/"));
}

TEST_F(PathManagerTest, RemovingATreeFollowsNoLinkOutOfIt) {
    writable.write("tree/sub/file", "x");
    writable.write("outside/precious", "x");
    fs::create_directory_symlink(writable.path("outside"), writable.path("tree/sub/link"));
    fs::create_symlink(writable.path("nowhere"), writable.path("tree/dangling"));
    fs::create_directory_symlink(writable.path("outside"), writable.path("link"));

    EXPECT_EQ(PathManager::removeFolder(writable.path("tree/")), 0);
    EXPECT_EQ(PathManager::removeFolder(writable.path("link/")), 0);
    EXPECT_EQ(PathManager::removeFolder(writable.path("tree/")), -1);
    EXPECT_EQ(PathManager::removeFolder(writable.path("outside/precious")), -1);
    EXPECT_THAT(writable.list(), ElementsAre("outside"));
    EXPECT_THAT(writable.list("outside"), ElementsAre("precious"));
}

}  // namespace
