/*
 * Tests saving and loading of enciphered JSON files, above all that a failed save leaves the old
 * bytes and that unusable content is kept under .bad. The helpers go through the save and load
 * calls, while writable handles the raw bytes, which lets a test plant damage and inspect what was
 * stored. Loading falls back to defaults, and saving has to work again afterwards.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "_common/crypto/Cipher.h"
#include "_common/storage/JsonFileSerialize.h"
#include "_common/storage/SaveFile.h"
#include "engine/core/Files.h"
#include "support/DeviceTest.h"

namespace {

using testing::ElementsAre;

class SaveFileTest : public DeviceTest {
protected:
    static constexpr const char* kFolder = "document/config/";
    static constexpr const char* kFile = "document/config/test.dat";

    bool saveName(const std::string& name) const {
        return file.saveObject([&](JsonWriter& writer) { putJson(writer, "name", name); });
    }

    std::string loadName() const {
        std::string name = "default";
        // The second callback writes the members as they now are, which shows the loader what
        // shape the file should have: a name of 7 is foreign because a string is written here.
        file.loadObject([&](const JsonValue& content) { name = getJsonStringValue(content, "name"); },
                        [&](JsonWriter& writer) { putJson(writer, "name", name); });
        return name;
    }

    bool isKept() const {
        // Does not follow links, so a kept link counts even if its target is missing.
        return std::filesystem::exists(std::filesystem::symlink_status(file.path() + ".bad"));
    }

    const SaveFile file{"test.dat"};
};

TEST_F(SaveFileTest, IsOneEncipheredLineThatSurvivesARestart) {
    EXPECT_EQ(loadName(), "default");
    ASSERT_TRUE(saveName("Dr: Who"));
    restartProcess();
    // The members are wrapped in "D", enciphered with the device key and ended by one line feed.
    EXPECT_EQ(writable.read(kFile), AESEncryptWithDevice(R"({"D":{"name":"Dr: Who"}})") + '\n');
    EXPECT_EQ(loadName(), "Dr: Who");
}

TEST_F(SaveFileTest, TheBareLayoutHasNoWrapper) {
    const SaveFile bare("test.dat", SaveFile::Layout::Bare);
    ASSERT_TRUE(bare.saveObject([](JsonWriter& writer) { putJson(writer, "a", 1); }));
    EXPECT_EQ(bare.loadText(), R"({"a":1})");
}

TEST_F(SaveFileTest, HoldsTheOldContentOrTheNewWhicheverStepFails) {
    const std::string longName(30'000, 'n');  // Takes several writes.
    ASSERT_TRUE(saveName("old"));
    const std::string oldBytes = writable.read(kFile);

    // Each round makes one step fail, beginning with step 0, until the number exceeds the steps of
    // a save and the save succeeds.
    int failing = 0;
    for (;; ++failing) {
        // The counter belongs to the callback, so every round counts its steps from 0 again.
        engine::files::setWriteFault(
            [&, step = 0](engine::files::WriteStep) mutable { return step++ == failing; });
        if (saveName(longName)) break;
        ASSERT_EQ(writable.read(kFile), oldBytes) << "step " << failing;
        // A failed save must also remove any temporary file it made in the folder.
        ASSERT_THAT(writable.list(kFolder), ElementsAre("test.dat"));
    }
    // Proves that faults really occurred; without them the first save would succeed and the loop
    // would have checked nothing.
    EXPECT_GT(failing, 5);
    EXPECT_EQ(loadName(), longName);
}

TEST_F(SaveFileTest, ContentThatCouldNotBeReadBackReplacesNothing) {
    ASSERT_TRUE(saveName("old"));
    // JSON has no form for NAN, so the save must fail before it touches the old file.
    EXPECT_FALSE(file.saveObject([](JsonWriter& writer) { putJson(writer, "scale", NAN); }));
    EXPECT_EQ(loadName(), "old");
}

TEST_F(SaveFileTest, AnUnreadableFileGivesTheDefaultsAndIsKept) {
    const std::string json = R"({"D":{"name":"a long enough name"}})";
    // The JSON has 35 characters and makes 96 digits, so the first entry, cut to 70, ends three
    // bytes into its third block. The others have a foreign key, no encipherment, a null wrapper,
    // an array at the top and brackets that never close.
    const std::string unreadable[] = {
        AESEncryptWithDevice(json).substr(0, 70),
        AESEncrypt(json, "another installation"),
        json,
        AESEncryptWithDevice(R"({"D":null})"),
        AESEncryptWithDevice("[1]"),
        AESEncryptWithDevice(std::string(100'000, '[')),
    };
    for (const std::string& bytes : unreadable) {
        writable.write(kFile, bytes);
        EXPECT_EQ(loadName(), "default");
        ASSERT_TRUE(saveName("new"));
        // The kept bytes are exactly those found, and each round replaces what the round before
        // kept.
        EXPECT_EQ(writable.read(std::string(kFile) + ".bad"), bytes);
    }
}

TEST_F(SaveFileTest, ContentOfAnotherShapeIsCopiedForTheDefaultsTookItsPlace) {
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // Additional or missing members do not change the shape; a value of another type does, at the
    // wrapper as well as inside it.
    const struct {
        std::string json;
        bool isOfTheShape;
    } cases[] = {
        {R"({"D":{"name":"kept","other":[1]}})", true},
        {R"({"D":{}})", true},
        {R"({"D":5})", false},
        {R"({"D":"name"})", false},
        {R"({"D":{"name":7}})", false},
        {R"({"D":{"name":{"first":"a"}}})", false},
        {R"({"D":)" + deep + "}", false},
        {R"({"D":{"name":)" + deep + "}}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json.substr(0, 40));
        // A copy left by an earlier case would make isKept true for this one.
        std::filesystem::remove(file.path() + ".bad");
        writable.write(kFile, AESEncryptWithDevice(c.json) + '\n');
        loadName();
        EXPECT_EQ(isKept(), !c.isOfTheShape);
        if (!c.isOfTheShape) {
            // The content is copied here, not moved, so the file itself still holds the same
            // bytes.
            EXPECT_EQ(writable.read(std::string(kFile) + ".bad"), writable.read(kFile));
        }
    }
}

TEST_F(SaveFileTest, WhatIsNoRegularFileOfItsSizeIsKeptAndReplaced) {
    const SaveFile small("test.dat", SaveFile::Layout::Wrapped, 100);
    const std::string path = file.path();
    // One byte over the limit of 100, then a folder, a pipe that could block its reader, a link to
    // an endless device and a link to nothing.
    const std::function<void()> damages[] = {
        [&] { writable.write(kFile, std::string(101, '0')); },
        [&] { std::filesystem::create_directory(path); },
        [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", path); },
        [&] { std::filesystem::create_symlink(path + ".nowhere", path); },
    };
    for (const auto& damage : damages) {
        std::filesystem::remove_all(path + ".bad");
        std::filesystem::remove(path);
        damage();
        // The reading callback must not run at all, since there is no content to give it.
        EXPECT_EQ(small.loadObject([](const JsonValue&) { FAIL(); }, [](JsonWriter&) {}),
                  SaveFile::Loaded::Nothing);
        EXPECT_TRUE(isKept());
        // These entries are moved rather than copied, which clears the path for the save below.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
        ASSERT_TRUE(small.saveObject([](JsonWriter& writer) { putJson(writer, "name", "new"); }));
    }
}

TEST_F(SaveFileTest, AnEmptyFileDoesNotDisplaceAKeptOne) {
    writable.write(std::string(kFile) + ".bad", "precious");
    // An empty file has nothing worth keeping, so it must not overwrite the .bad that is already
    // there.
    writable.write(kFile, "");
    EXPECT_EQ(loadName(), "default");
    EXPECT_EQ(writable.read(std::string(kFile) + ".bad"), "precious");
}

TEST_F(SaveFileTest, JsonFileSerializeWritesIndentedAndSaysWhenItWroteNothing) {
    struct : JsonFileSerialize {
        // The number given to save arrives here as kind, so one class can write several sorts of
        // content.
        void writeMembers(int kind, JsonWriter& writer) override { putJson(writer, "kind", kind); }
    } owner;
    ASSERT_TRUE(owner.save(file.path(), 3));
    EXPECT_EQ(AESDecryptWithDevice(writable.read(kFile)), "{\n    \"kind\": 3\n}");
    EXPECT_EQ(getJsonInt32Value(owner.load(file.path()), "kind"), 3);

    // The parent folder is missing and save does not create it; load then answers a null value.
    EXPECT_FALSE(owner.save(writable.path("no/folder"), 3));
    EXPECT_TRUE(owner.load(writable.path("no/folder")).IsNull());
}

}  // namespace
