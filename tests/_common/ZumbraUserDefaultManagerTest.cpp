/*
 * Checks that settings survive a restart, and that a missing, empty or damaged entry is replaced
 * by the fallback. Reading is therefore not passive: a fallback is written back and answers later
 * reads. Names and values are stored enciphered, so some tests build the stored form themselves
 * and go to the underlying settings directly.
 */
#include "_common/crypto/Cipher.h"
#include "_common/storage/ZumbraUserDefaultManager.h"
#include "engine/core/StoredSettings.h"
#include "support/DeviceTest.h"

namespace {

using Defaults = ZumbraUserDefaultManager;
using UserDefaultsTest = DeviceTest;

TEST_F(UserDefaultsTest, EveryTypeSurvivesARestart) {
    Defaults::setBoolForKey("bool", false);
    Defaults::setIntegerForKey("int", -7);
    Defaults::setInt64ForKey("int64", UINT64_MAX);
    Defaults::setLongForKey("long", LONG_MIN);
    Defaults::setDoubleForKey("double", 0.2);
    Defaults::setStringForKey("string", " 오목 ");
    // Writes the values out before the restart, which stands for the process ending.
    Defaults::flush();
    restartProcess();

    EXPECT_FALSE(Defaults::getBoolForKey("bool", true));
    EXPECT_EQ(Defaults::getIntegerForKey("int", 0), -7);
    EXPECT_EQ(Defaults::getInt64ForKey("int64", 0), UINT64_MAX);
    EXPECT_EQ(Defaults::getLongForKey("long", 0), LONG_MIN);
    EXPECT_EQ(Defaults::getDoubleForKey("double", 0), 0.2);
    // The space at the end is lost on the way, while the one in front is kept.
    EXPECT_EQ(Defaults::getStringForKey("string", ""), " 오목");
}

TEST_F(UserDefaultsTest, AMissingOrEmptyValueIsReplacedByTheFallbackEncipheredTwice) {
    EXPECT_TRUE(Defaults::getBoolForKey("flag", true));
    // The name is enciphered for the device. The value is enciphered with the name first and then
    // for the device, so the same text under two names is stored differently.
    EXPECT_EQ(engine::StoredSettings::instance().get(AESEncryptWithDevice("flag")),
              AESEncryptWithDevice(AESEncrypt("1", "flag")));

    Defaults::setStringForKey("name", "");
    EXPECT_EQ(Defaults::getStringForKey("name", "first"), "first");
    // The previous read stored "first", so this fallback is no longer used.
    EXPECT_EQ(Defaults::getStringForKey("name", "second"), "first");
}

TEST_F(UserDefaultsTest, OnlyOneIsTrueAndATextIsZero) {
    Defaults::setIntegerForKey("two", 2);
    Defaults::setStringForKey("word", "abc");
    // An existing value wins over the fallback even if it is no proper boolean: 2 reads as false,
    // and "abc" as the integer 0 instead of 5.
    EXPECT_FALSE(Defaults::getBoolForKey("two", true));
    EXPECT_EQ(Defaults::getIntegerForKey("word", 5), 0);
}

TEST_F(UserDefaultsTest, ADamagedEntryIsReplacedByTheFallback) {
    // The damaged forms are this text cut at 32 and at 63 characters, one whose outer layer has
    // another key, and plain junk. Each must read as missing and be overwritten with exactly this
    // text.
    const std::string good = AESEncryptWithDevice(AESEncrypt("1", "flag"));
    const std::string foreign = AESEncrypt(AESEncrypt("1", "flag"), "another installation");
    for (const std::string& damaged :
         {good.substr(0, 32), good.substr(0, 63), foreign, std::string("junk")}) {
        engine::StoredSettings::instance().set(AESEncryptWithDevice("flag"), damaged);
        EXPECT_TRUE(Defaults::getBoolForKey("flag", true)) << damaged;
        EXPECT_EQ(engine::StoredSettings::instance().get(AESEncryptWithDevice("flag")), good);
    }
}

}  // namespace
