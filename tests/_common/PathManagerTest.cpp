/*
 * Runs the folder handling on a real file system, because the cases depend on pipes, links and
 * files that stand where folders belong. Asking for a path creates its folders, and whatever
 * blocks one is renamed with .bad at the end. Removal must take links away without touching what
 * they point to.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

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

    // Nothing can be created below a regular file, whatever rights the process has.
    const std::string underAFile = writable.write("file", "") + "/sub/";
    for (const std::string& path : {std::string(), std::string("/kivo-none/sub/"), underAFile}) {
        EXPECT_FALSE(PathManager::createFolder(path)) << path;
    }
}

TEST_F(PathManagerTest, WhatIsNoFolderWhereAFolderOfTheGameBelongsIsKeptAside) {
    const PathManager& paths = *PathManager::getInstance();
    const std::string elsewhere = writable.write("elsewhere", "mine");
    for (const char* name : {"document", "document/config", "document/data", "cache"}) {
        // The kinds are a regular file, a pipe and a link to a file outside the game's folders.
        for (int kind = 0; kind < 3; ++kind) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(kind));
            const std::string path = writable.path(name);
            fs::create_directories(fs::path(path).parent_path());
            switch (kind) {
                case 0: writable.write(name, "in the way"); break;
                case 1: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
                default: fs::create_symlink(elsewhere, path); break;
            }
            // One of these three calls needs the blocked folder, whichever name the round uses.
            paths.getConfigPath();
            paths.getDocumentPath("data/");
            paths.getCachePath();
            EXPECT_TRUE(fs::is_directory(path));
            // Looks at the entry itself; following the link would say nothing about whether the
            // link was moved.
            EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".bad")));
            // Only the regular file has content to compare, and reading the pipe would block.
            if (kind == 0) {
                EXPECT_EQ(writable.read(std::string(name) + ".bad"), "in the way");
            }
            // Both the folders and the kept entries must go, or the next round would find a .bad
            // that it did not cause.
            fs::remove_all(writable.path("document"));
            fs::remove_all(writable.path("document.bad"));
            fs::remove_all(writable.path("cache"));
            fs::remove_all(writable.path("cache.bad"));
        }
    }
    // The links were moved aside, and their target was neither moved nor overwritten.
    EXPECT_EQ(writable.read("elsewhere"), "mine");
}

TEST_F(PathManagerTest, TheJavaSideSetsTheExternalFolderThroughTheMainThread) {
    javaVm.linkNative(java::HelperClass::kName, "nativeSetExternalPath",
                      Java_com_zumbra_zumbraSDK_KarvelHelperEx_nativeSetExternalPath);
    fs::create_directory(writable.path("card"));
    javaHelper.reportStorage(writable.path(), writable.path("card"));
    // The report from Java has only been posted, so no manager has been created yet.
    EXPECT_EQ(PathManager::peekInstance(), nullptr);
    runPosted();
    EXPECT_EQ(PathManager::getInstance()->getSDCardPath("sub/"), writable.path("card/sub/"));
}

TEST_F(PathManagerTest, RemovingATreeFollowsNoLinkOutOfIt) {
    writable.write("tree/sub/file", "x");
    writable.write("outside/precious", "x");
    fs::create_directory_symlink(writable.path("outside"), writable.path("tree/sub/link"));
    // The target does not exist, so a check that follows links would overlook this entry and the
    // folder could not be emptied.
    fs::create_symlink(writable.path("nowhere"), writable.path("tree/dangling"));
    fs::create_directory_symlink(writable.path("outside"), writable.path("link"));

    EXPECT_EQ(PathManager::removeFolder(writable.path("tree/")), 0);
    // The slash at the end would lead the system through the link to its target, yet only the link
    // may go.
    EXPECT_EQ(PathManager::removeFolder(writable.path("link/")), 0);
    // The tree is already gone, and removing nothing counts as a failure, as does removing a
    // regular file.
    EXPECT_EQ(PathManager::removeFolder(writable.path("tree/")), -1);
    EXPECT_EQ(PathManager::removeFolder(writable.path("outside/precious")), -1);
    EXPECT_THAT(writable.list(), ElementsAre("outside"));
    EXPECT_THAT(writable.list("outside"), ElementsAre("precious"));
}

}  // namespace
