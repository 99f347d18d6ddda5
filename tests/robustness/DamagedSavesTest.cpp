// Every file that the game writes, damaged in each way while the game is stopped: the game starts, keeps
// the damaged file as "<name>.bad", and the player keeps his points wherever the profile itself is whole.

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "_common/AppSettings.h"
#include "_common/crypto/Cipher.h"
#include "_common/storage/SaveFileNames.h"
#include "_common/storage/ZumbraUserDefaultManager.h"
#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"
#include "engine/core/StoredSettings.h"
#include "game/data/moreDataMgr.h"
#include "game/data/privateInfo.h"
#include "online/app/_noticeMgr.h"
#include "screens/avatars/avataMgr.h"
#include "support/TempFolder.h"
#include "support/game/GameTest.h"

namespace fs = std::filesystem;

namespace {

// Not zero, because zero is what a lost profile reads as.
constexpr unsigned kPoints = 4321;

struct FileKind {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    /// In the writable folder.
    const char* path;
    // Set for the file whose loss takes the points back to 0; damage to any other must leave them
    // at 4321.
    bool holdsPoints = false;
};

const FileKind kFileKinds[] = {
    {"Profile", "document/config/privateinfo.dat", true},
    {"PublicProfile", "document/config/publicinfo.dat"},
    {"Settings", "settings.plist"},
    {"SettingsCopy", "settings.copy.plist"},
    {"OnlineRecords", "document/config/record_online.dat"},
    {"ComputerRecords", "document/config/record_ai.dat"},
    {"ReportedPositions", "document/config/board_err.dat"},
    {"ApplicationSettings", "document/config/appinfo.dat"},
    {"Mailbox", "document/config/mailinfo.dat"},
    {"Avatars", "document/config/avata.info"},
};

// GoogleTest finds this by its name and the argument's namespace, and prints the path instead of
// the raw bytes of the struct.
void PrintTo(const FileKind& kind, std::ostream* out) {
    *out << kind.path;
}

enum class Damage {
    Missing,
    Empty,
    CutOff,
    Garbage,
    FlippedByte,
    Folder,
    Fifo,
    DanglingLink,
    FarTooLarge,
    Device
};

const struct {
    Damage damage;
    const char* name;
    /// Nothing is kept of a file that held nothing.
    bool keepsBad = true;
} kDamages[] = {
    {Damage::Missing, "missing", false},
    {Damage::Empty, "empty", false},
    {Damage::CutOff, "cut off"},
    {Damage::Garbage, "garbage"},
    {Damage::FlippedByte, "one byte flipped"},
    {Damage::Folder, "a folder"},
    {Damage::Fifo, "a FIFO"},
    {Damage::DanglingLink, "a dangling link"},
    {Damage::FarTooLarge, "64 GiB"},
    {Damage::Device, "a link to /dev/zero"},
};

// Replaces the file at `path` with a damaged one. Cases that end in `break` only prepare `bytes`,
// which the last line writes; those that return have already made what should be there. The
// ASSERTs in here end this function, not the test that calls it.
void damage(const std::string& path, Damage how) {
    std::string bytes;
    // Must come before the removal, since these two kinds of damage start from what the game
    // wrote.
    if (how == Damage::CutOff || how == Damage::FlippedByte) bytes = engine::files::read(path).value_or("");
    // Frees the name: mkfifo and create_symlink fail on a path that exists.
    fs::remove(path);
    switch (how) {
        case Damage::Missing: return;
        case Damage::Empty: std::ofstream(path, std::ios::binary); return;
        case Damage::CutOff: bytes.resize(bytes.size() / 2); break;
        case Damage::Garbage: bytes = "not what was written\n"; break;
        // Within the first block of a save file, which holds its top-level structure.
        case Damage::FlippedByte: bytes[5] ^= 0x01; break;
        case Damage::Folder: fs::create_directory(path); return;
        // Opening a FIFO to read blocks until someone opens it to write, so a start that simply
        // opened the file would hang.
        case Damage::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); return;
        case Damage::DanglingLink: fs::create_symlink(path + ".nowhere", path); return;
        case Damage::FarTooLarge:
            std::ofstream(path, std::ios::binary);
            // Extends the empty file to 68,719,476,736 bytes, as a hole where the file system
            // supports it, so the disk need not have that room. The operand is 64 bits wide
            // because the shift would overflow an int.
            ASSERT_EQ(::truncate(path.c_str(), std::int64_t{64} << 30), 0);
            return;
        // Reading from here never reaches an end, and the size reported tells nothing about that.
        case Damage::Device: fs::create_symlink("/dev/zero", path); return;
    }
    // The temporary stream closes at the end of the statement, so the bytes are in the file when
    // the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

bool isThere(const std::string& path) {
    // Looks at the link itself. A dangling link that was kept as ".bad" counts as there, whereas
    // fs::exists on the path would follow it and say no.
    return fs::exists(fs::symlink_status(path));
}

class DamagedSavesTest : public GameTest, public testing::WithParamInterface<FileKind> {
protected:
    std::string pathOf(const FileKind& kind) const { return writable.path(kind.path); }

    /// A start that reads every file.
    void startAndRead() {
        start();
        moreDataMgr::getInstance();
    }

    // Lives one whole life of the game that touches every store, so that each path in kFileKinds
    // exists afterwards. A new entry there needs a step here that makes the game write it, or the
    // check at the end fails.
    void writeEveryFile() {
        start();
        gameManager().itemPoint = kPoints;
        gameManager().saveAllData();
        publicInfo::save();
        const SGIBO_RECORD record{.on = "Opponent", .od = "7778"};
        moreDataMgr::getInstance()->addGameResultOnline(record, true);
        moreDataMgr::getInstance()->addGameResultAI(record, true);
        moreDataMgr::getInstance()->sendErrData("7778");
        _noticeMgr::getInstance()->addItem({.message = "Try it", .appId = "org.example.other"});
        _noticeMgr::getInstance()->save();
        ASSERT_TRUE(avataMgr::getInstance()->acquire(5));
        // The tests read this with a default of true, so a setting that was lost shows as true.
        ZumbraUserDefaultManager::setBoolForKey("sound.bgm", false);
        ZumbraUserDefaultManager::flush();
        quit();
        for (const FileKind& kind : kFileKinds) ASSERT_TRUE(fs::is_regular_file(pathOf(kind))) << kind.path;
    }
};

// Runs once for each file and goes through all the damages, each round from a fresh set of files.
// The first start has to cope with the damage; the second has to find nothing wrong with what the
// first one left.
TEST_P(DamagedSavesTest, EachDamageIsKeptAndCostsOnlyWhatTheFileHeld) {
    const FileKind& kind = GetParam();
    const std::string path = pathOf(kind);
    for (const auto& c : kDamages) {
        SCOPED_TRACE(c.name);
        writeEveryFile();
        damage(path, c.damage);
        startAndRead();
        EXPECT_EQ(isThere(path + ".bad"), c.keepsBad);
        // For example, a damaged appinfo.dat leaves 4321 points, and a damaged privateinfo.dat
        // leaves 0.
        EXPECT_EQ(gameManager().itemPoint, kind.holdsPoints ? 0 : kPoints);
        // Holds for the two settings files as well, since damage to one leaves the other whole.
        EXPECT_EQ(ZumbraUserDefaultManager::getBoolForKey("sound.bgm", true), false);

        // What the game wrote since is whole.
        fs::remove_all(path + ".bad");
        quit();
        // The old ".bad" is gone by now, so one found after this start would mean that the game
        // could not read its own files.
        startAndRead();
        EXPECT_FALSE(isThere(path + ".bad"));
        quit();
        for (const std::string& name : writable.list("document/config"))
            fs::remove_all(writable.path("document/config/" + name));
        // The settings lie outside document/config, so clearing that folder does not reach them.
        fs::remove(writable.path(std::string(engine::StoredSettings::kFileName)));
        fs::remove(writable.path(std::string(engine::StoredSettings::kCopyName)));
    }
}

/// The key of the install id in the settings.
std::string installIdKey() {
    // The key is itself stored encrypted. Finding it by text works only because the same
    // passphrase gives the same result each time.
    return AESEncryptWithPassphrase("saved.user.key", AppSettings::get().appEncKey);
}

/// The settings file as it was before it ended in a check, and without the install id.
std::string withoutCheckAndId(std::string bytes) {
    // The check is the last thing in the file, so everything from its last occurrence on goes.
    // Without one, rfind gives npos and erase throws, which fails the test.
    bytes.erase(bytes.rfind("<!-- check "));
    const std::size_t entry = bytes.find("<key>" + installIdKey());
    EXPECT_NE(entry, std::string::npos);
    // The end lies just past the value's closing tag, so key and value go together. A key left
    // alone would be paired with the wrong value.
    const std::size_t end = bytes.find("</string>", entry) + std::string_view("</string>").size();
    return bytes.erase(entry, end - entry);
}

using SettingsWithoutCheckTest = DamagedSavesTest;

// Neither replacement ends in a check, though the first is a well-formed list that merely holds
// nothing. The copy must win over both and be restored to the main file byte for byte. GetParam()
// has no value in here, as this runs as a TEST_F.
TEST_F(SettingsWithoutCheckTest, YieldToAWholeCopyAndCostNothing) {
    const std::string path = writable.path(std::string(engine::StoredSettings::kFileName));
    for (const bool emptied : {true, false}) {
        SCOPED_TRACE(emptied ? "an empty dictionary" : "an old file without the install id");
        writeEveryFile();
        const std::string copy = writable.read(engine::StoredSettings::kCopyName);
        std::ofstream(path, std::ios::binary)
            << (emptied ? std::string("<plist><dict/></plist>") : withoutCheckAndId(copy));
        startAndRead();
        EXPECT_EQ(gameManager().itemPoint, kPoints);
        EXPECT_EQ(ZumbraUserDefaultManager::getBoolForKey("sound.bgm", true), false);
        quit();
        EXPECT_EQ(writable.read(engine::StoredSettings::kFileName), copy);
        EXPECT_EQ(writable.read(engine::StoredSettings::kCopyName), copy);
        for (const std::string& name : writable.list("document/config"))
            EXPECT_FALSE(name.ends_with(".bad")) << name;
        for (const std::string& name : writable.list("document/config"))
            fs::remove_all(writable.path("document/config/" + name));
    }
}

/// The install id, as it is stored, in a settings file.
std::string storedInstallId(const std::string& settings) {
    const std::optional<engine::ValueMap> entries = engine::parsePropertyList(settings);
    // Settings that cannot be parsed give an empty id, which is left to the caller's comparison to
    // report.
    return entries ? engine::lookUp(*entries, installIdKey()).asString() : std::string();
}

/// Two installs' whole settings, and the profile that each one's id reads.
class SettingsOfAnotherInstallTest : public DamagedSavesTest {
protected:
    void SetUp() override {
        DamagedSavesTest::SetUp();
        writeEveryFile();
        theirs = writable.read(engine::StoredSettings::kFileName);
        theirProfile = writable.read(kProfilePath);
        ASSERT_FALSE(theirProfile.empty());
        // Both files have to go, or the second start would take the first install's id from the
        // one that stayed.
        for (const std::string_view name :
             {engine::StoredSettings::kFileName, engine::StoredSettings::kCopyName})
            fs::remove(writable.path(name));
        fs::remove_all(writable.path("document/config"));
        writeEveryFile();
        ours = writable.read(engine::StoredSettings::kCopyName);
        // With equal ids the tests below would prove nothing.
        ASSERT_NE(storedInstallId(theirs), storedInstallId(ours));
        fs::copy(writable.path("document/config"), ourProfile.path(), fs::copy_options::recursive);
    }

    /// Ours in both settings files but for `theirsAs`, which holds theirs, beside our profile.
    void putTheirsBesideOurs(std::string_view theirsAs) {
        writable.write(engine::StoredSettings::kFileName, ours);
        writable.write(engine::StoredSettings::kCopyName, ours);
        // Written last, over one of the two files that have just been given our settings.
        writable.write(theirsAs, theirs);
        // The copy below does not overwrite, and would fail on files left from the round before.
        fs::remove_all(writable.path("document/config"));
        fs::copy(ourProfile.path(), writable.path("document/config"), fs::copy_options::recursive);
    }

    /// After a start: our id is in both files, theirs is kept as `theirsAs` + ".bad", and nothing else is.
    void expectOursWithTheirsKeptAside(std::string_view theirsAs) {
        for (const std::string_view settings :
             {engine::StoredSettings::kFileName, engine::StoredSettings::kCopyName})
            EXPECT_EQ(storedInstallId(writable.read(settings)), storedInstallId(ours)) << settings;
        const std::string keptAs = std::string(theirsAs) + ".bad";
        // What is set aside must be their file unchanged, not a version written anew.
        EXPECT_EQ(writable.read(keptAs), theirs);
        for (const std::string& file : writable.list())
            EXPECT_TRUE(file == keptAs || !file.ends_with(".bad")) << file;
    }

    static constexpr const char* kProfilePath = "document/config/privateinfo.dat";

    std::string theirs;
    std::string theirProfile;
    std::string ours;
    // The game runs in `writable` and does not touch this folder, so each round can restore our
    // profile from it.
    const TempFolder ourProfile;
};

// Their settings are whole and carry a valid check, so damage cannot decide between the two. What
// decides is that our id reads the profile, whichever of the files holds it.
TEST_F(SettingsOfAnotherInstallTest, YieldToOursWhoseIdReadsTheProfileAndAreKeptAside) {
    for (const std::string_view name :
         {engine::StoredSettings::kFileName, engine::StoredSettings::kCopyName}) {
        SCOPED_TRACE(std::string("theirs as ") + std::string(name));
        putTheirsBesideOurs(name);
        startAndRead();
        EXPECT_EQ(gameManager().itemPoint, kPoints);
        EXPECT_EQ(ZumbraUserDefaultManager::getBoolForKey("sound.bgm", true), false);
        quit();
        expectOursWithTheirsKeptAside(name);
        for (const std::string& file : writable.list("document/config"))
            EXPECT_FALSE(file.ends_with(".bad")) << file;
        // Otherwise the next round, which expects a single ".bad" under the other name, would find
        // this one too.
        fs::remove(writable.path(std::string(name) + ".bad"));
    }
}

// Only the save files that the game reads the profile from tell whose id is in use: theirs comes first and
// would win if a leftover beside the profile that their id reads made it count.
TEST_F(SettingsOfAnotherInstallTest, AKeptCopyOrADraftThatTheirIdReadsLeavesItUnused) {
    for (const std::string& file : writable.list("document/config"))
        EXPECT_THAT(saveFileNames::kAll, testing::Contains(file))
            << "written, but never looked at for the id that reads it";

    for (const char* leftover : {".bad", ".1.bad", ".draft"}) {
        SCOPED_TRACE(leftover);
        putTheirsBesideOurs(engine::StoredSettings::kFileName);
        // Puts a profile that their id does read next to ours, under a name that must not count.
        // Were it counted, their settings would win and the points would not be read from our
        // profile.
        writable.write(std::string(kProfilePath) + leftover, theirProfile);
        startAndRead();
        EXPECT_EQ(gameManager().itemPoint, kPoints);
        quit();
        expectOursWithTheirsKeptAside(engine::StoredSettings::kFileName);
        fs::remove(writable.path(std::string(engine::StoredSettings::kFileName) + ".bad"));
    }
}

// Names each run after its file, as in
// EveryFile/DamagedSavesTest.EachDamageIsKeptAndCostsOnlyWhatTheFileHeld/Profile, so one file can
// be picked with a filter.
INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedSavesTest, testing::ValuesIn(kFileKinds),
                         [](const testing::TestParamInfo<FileKind>& info) { return info.param.name; });

}  // namespace
