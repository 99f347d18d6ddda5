#include <gmock/gmock.h>
#include <zip.h>

#include "engine/core/Files.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/ZipArchive.h"
#include "support/DeviceTest.h"

namespace engine {
namespace {

using FilesTest = DeviceTest;
using StoredSettingsTest = DeviceTest;
using ZipArchiveTest = DeviceTest;

TEST_F(FilesTest, NamesAreLookedUpInTheResourceFoldersInOrder) {
    const std::string binary("a\0b", 3);
    resources.write("both", binary);
    writable.write("both", "second");
    const std::string onlySecond = writable.write("sub/one", "1");
    files::setResourceFolders({resources.path(), writable.path()});

    EXPECT_EQ(files::read("both"), binary);
    EXPECT_EQ(files::resolve("sub/one"), onlySecond);
    EXPECT_EQ(files::read(onlySecond), "1");
    for (const char* noFile : {"", "absent", "sub"}) EXPECT_EQ(files::read(noFile), std::nullopt) << noFile;
}

TEST_F(StoredSettingsTest, OnlyWhatWasFlushedSurvives) {
    StoredSettings& settings = StoredSettings::instance();
    settings.set("markup", "<a & \"b\">");
    settings.set("blank", " ");
    settings.set("empty", "");
    ASSERT_TRUE(settings.flush());
    settings.set("late", "x");
    restartProcess();

    EXPECT_EQ(settings.get("markup"), "<a & \"b\">");
    EXPECT_EQ(settings.get("blank"), " ");
    EXPECT_EQ(settings.get("empty", "fallback"), "");
    EXPECT_EQ(settings.get("late", "fallback"), "fallback");
}

TEST_F(StoredSettingsTest, AFailedFlushKeepsTheOldFileAndIsMadeUpByTheNext) {
    using enum files::WriteStep;
    StoredSettings& settings = StoredSettings::instance();
    for (const auto failing : {Create, Write, Sync, Close, Rename}) {
        const std::string before = writable.read(StoredSettings::kFileName);
        settings.set("key", settings.get("key") + "x");
        files::setWriteFault([=](files::WriteStep step) { return step == failing; });
        EXPECT_FALSE(settings.flush());
        EXPECT_EQ(writable.read(StoredSettings::kFileName), before);
        files::setWriteFault({});
        EXPECT_TRUE(settings.flush());
    }
    restartProcess();
    EXPECT_EQ(settings.get("key"), "xxxxx");
}

TEST_F(StoredSettingsTest, AnUnreadableFileIsKept) {
    writable.write(StoredSettings::kFileName, "<plist><dict><key>cut");
    StoredSettings::instance().set("key", "value");
    ASSERT_TRUE(StoredSettings::instance().flush());
    EXPECT_EQ(writable.read("settings.plist.bad"), "<plist><dict><key>cut");
}

void writeZip(const std::string& path, const char* member, const std::string& bytes, int method) {
    zip_t* const archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    const auto index =
        zip_file_add(archive, member, zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_set_file_compression(archive, index, method, 0);
    ASSERT_EQ(zip_close(archive), 0);
}

TEST_F(ZipArchiveTest, GivesWholeMembersOrNothing) {
    const std::string large(100'000, 'x');
    writeZip(resources.path("data.zip"), "large", large, ZIP_CM_DEFLATE);
    writeZip(resources.path("data.zip"), "small", "payload", ZIP_CM_STORE);
    EXPECT_EQ(ZipArchive("data.zip").read("large"), large);
    EXPECT_EQ(ZipArchive("data.zip").read("small"), "payload");
    EXPECT_EQ(ZipArchive("data.zip").read("absent"), std::nullopt);

    std::string bytes = resources.read("data.zip");
    bytes[bytes.find("payload")] = 'P';
    EXPECT_EQ(ZipArchive(resources.write("flipped.zip", bytes)).read("small"), std::nullopt);
    EXPECT_EQ(ZipArchive(resources.write("cut.zip", bytes.substr(0, 60))).read("large"), std::nullopt);
    EXPECT_FALSE(ZipArchive("absent.zip").isOpen());
}

}  // namespace
}  // namespace engine
