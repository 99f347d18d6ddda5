/*
 * Tests reading, writing and locking of files in temporary folders, the settings kept in two
 * files, and zip archives. Many tests put something odd at a path first, such as a pipe or a link,
 * and check that it is neither read, blocked on nor written into. A write fault hook sees the
 * steps of a write and can fail, slow or interrupt them. Settings tests follow one path: set,
 * flush, restartProcess to drop what is in memory, then read what the files still hold.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/ZipArchive.h"
#include "support/DeviceTest.h"

namespace engine {
namespace {

using FilesTest = DeviceTest;
using StoredSettingsTest = DeviceTest;
using ZipArchiveTest = DeviceTest;

TEST_F(FilesTest, NamesAreLookedUpInTheResourceFoldersInOrder) {
    // The length is given because the string would otherwise end at the zero byte.
    const std::string binary("a\0b", 3);
    resources.write("both", binary);
    writable.write("both", "second");
    const std::string onlySecond = writable.write("sub/one", "1");
    files::setResourceFolders({resources.path(), writable.path()});

    EXPECT_EQ(files::read("both"), binary);
    EXPECT_EQ(files::resolve("sub/one"), onlySecond);
    EXPECT_EQ(files::read(onlySecond), "1");
    // An empty name and a folder count as absent and do not throw.
    for (const char* noFile : {"", "absent", "sub"}) EXPECT_EQ(files::read(noFile), std::nullopt) << noFile;
}

namespace fs = std::filesystem;

/// Puts something other than a regular file at the path.
void putNoFile(const std::string& path, int kind) {
    // Removes a link itself and not what it points to.
    fs::remove_all(path);
    // The kinds are a folder, a pipe, a link to nothing and a link to an endless device. Kinds
    // below 2 are no links, which the write test relies on. A new kind needs its own case here and
    // a higher kNoFileKinds.
    switch (kind) {
        case 0: fs::create_directory(path); break;
        case 1: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
        case 2: fs::create_symlink(path + ".nowhere", path); break;
        default: fs::create_symlink("/dev/zero", path); break;
    }
}
constexpr int kNoFileKinds = 4;

TEST_F(FilesTest, OnlyRegularFilesWithinTheLimitAreRead) {
    const std::string path = writable.path("file");
    // readOwn tells a file that is not there from one that is there but unusable; read gives
    // nullopt for both.
    EXPECT_EQ(files::readOwn(path, 4).found, files::Found::Nothing);
    writable.write("file", "1234");
    EXPECT_EQ(files::readOwn(path, 4).bytes, "1234");
    // The limit is inclusive: 4 bytes pass a limit of 4, while a limit of 3 makes them damage and
    // not a shortened text.
    EXPECT_EQ(files::readOwn(path, 3).found, files::Found::Damage);
    EXPECT_EQ(files::read(path, 3), std::nullopt);
    for (int kind = 0; kind < kNoFileKinds; ++kind) {
        putNoFile(path, kind);
        // A link to nothing is damage too, although following it would find no file.
        EXPECT_EQ(files::readOwn(path, 4).found, files::Found::Damage) << kind;
        EXPECT_EQ(files::read(path), std::nullopt) << kind;
    }
}

TEST_F(FilesTest, WhatIsNoRegularFileIsKeptAsideAndNeverWrittenInto) {
    const std::string path = writable.path("log");
    const std::string elsewhere = writable.write("elsewhere", "mine");
    // Goes one past the kinds: the extra round uses a link to a real file, whose content must
    // survive.
    for (int kind = 0; kind <= kNoFileKinds; ++kind) {
        for (const bool appending : {false, true}) {
            // Each round starts without a kept file, so that the check at its end speaks of this
            // round alone.
            fs::remove_all(path + ".bad");
            if (kind == kNoFileKinds) {
                fs::remove_all(path);
                fs::create_symlink(elsewhere, path);
            } else {
                putNoFile(path, kind);
            }
            ASSERT_TRUE(appending ? files::append(path, "a") : files::write(path, "w")) << kind;
            // The second call meets the regular file that the first one left: appends add up to
            // "ab", whole writes leave just "w".
            ASSERT_TRUE(appending ? files::append(path, "b") : files::write(path, "w")) << kind;
            // symlink_status looks at the path itself; following a link would accept one that
            // points to a regular file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << kind;
            EXPECT_EQ(writable.read("log"), appending ? "ab" : "w") << kind;
            // A link is replaced by the rename of a whole write, and kept aside by an append.
            EXPECT_EQ(fs::exists(fs::symlink_status(path + ".bad")), appending || kind < 2) << kind;
        }
    }
    EXPECT_EQ(writable.read("elsewhere"), "mine");
}

TEST_F(FilesTest, AnAppendNeverWritesIntoWhatTookThePlaceOfTheFileJustBeforeItWasOpened) {
    const std::string path = writable.path("log");
    int reader = -1;
    // Swaps a pipe in at the Create step, the moment before the file is opened. Returning false
    // lets the step go on, so a failure comes from the append itself. The check on reader limits
    // the swap to one.
    files::setWriteFault([&](files::WriteStep step) {
        if (step == files::WriteStep::Create && reader < 0) {
            putNoFile(path, 1);
            // With a reader present, a writer could open the pipe and put bytes into it, which is
            // the mistake to catch. O_NONBLOCK keeps this open from waiting for a writer.
            reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
        }
        return false;
    });
    EXPECT_FALSE(files::append(path, "a"));
    // The hook refers to a local variable and has to go before the test ends.
    files::setWriteFault({});
    ASSERT_GE(reader, 0);
    char byte = 0;
    // 0 is the end of the data: no byte arrived and no writer holds the pipe open.
    EXPECT_EQ(::read(reader, &byte, 1), 0);
    ::close(reader);
}

TEST_F(FilesTest, ADraftTakesThePlaceOfWhatWasThereOnlyWhenCommitted) {
    const std::string path = writable.path("download");
    // Starts at 1 because a folder cannot be replaced by renaming a file onto it.
    for (int kind = 1; kind < kNoFileKinds; ++kind) {
        putNoFile(path, kind);
        {
            // Destroyed at the end of its block without a commit, so its bytes must not reach the
            // path.
            files::Draft abandoned(path, "-1");
            ASSERT_TRUE(abandoned.append("lost"));
        }
        files::Draft draft(path, "-2");
        ASSERT_TRUE(draft.append("a"));
        ASSERT_TRUE(draft.append("b"));
        // Until the commit the odd thing is still in place, although both appends have succeeded.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(path))) << kind;
        ASSERT_TRUE(draft.commit());
        EXPECT_EQ(writable.read("download"), "ab") << kind;
        // Neither draft may leave a file of its own behind.
        EXPECT_THAT(writable.list(), testing::ElementsAre("download"));
    }
}

TEST_F(FilesTest, AFolderIsHeldByOneHoldAtATimeWhateverTookThePlaceOfItsLock) {
    const std::string lock = writable.path(files::FolderHold::kFileName);
    const std::string other = writable.path("other");
    fs::create_directory(other);
    // Round -1 puts nothing in the lock's place and so expects no kept file.
    for (int kind = -1; kind < kNoFileKinds; ++kind) {
        SCOPED_TRACE(kind);
        fs::remove_all(lock + ".bad");
        if (kind >= 0) putNoFile(lock, kind);
        {
            const files::FolderHold hold(writable.path());
            EXPECT_FALSE(hold.isTakenElsewhere());
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
            EXPECT_EQ(fs::exists(fs::symlink_status(lock + ".bad")), kind >= 0);
            // A second hold is refused even within the same process, while the one on the other
            // folder just below is free.
            EXPECT_TRUE(files::FolderHold(writable.path()).isTakenElsewhere());
            EXPECT_FALSE(files::FolderHold(other).isTakenElsewhere());
        }
        // Leaving the block destroyed the hold, and that alone must free the folder.
        EXPECT_FALSE(files::FolderHold(writable.path()).isTakenElsewhere());
    }
}

TEST_F(StoredSettingsTest, OnlyWhatWasFlushedSurvives) {
    StoredSettings& settings = StoredSettings::instance();
    settings.set("markup", "<a & \"b\">");
    settings.set("blank", " ");
    settings.set("empty", "");
    ASSERT_TRUE(settings.flush());
    // Set after the flush, so it lives only in memory and is gone after the restart.
    settings.set("late", "x");
    restartProcess();

    EXPECT_EQ(settings.get("markup"), "<a & \"b\">");
    EXPECT_EQ(settings.get("blank"), " ");
    // An empty value is a stored value and must not be taken for a missing one, which would give
    // the fallback.
    EXPECT_EQ(settings.get("empty", "fallback"), "");
    EXPECT_EQ(settings.get("late", "fallback"), "fallback");
}

TEST_F(StoredSettingsTest, AFailedFlushKeepsTheOldFileAndIsMadeUpByTheNext) {
    using enum files::WriteStep;
    StoredSettings& settings = StoredSettings::instance();
    // Each round fails the flush at another step of the write. The value grows by one x per round,
    // so five x at the end show that no round was lost.
    for (const auto failing : {Create, Write, Sync, Close, Rename}) {
        const std::string before = writable.read(StoredSettings::kFileName);
        settings.set("key", settings.get("key") + "x");
        files::setWriteFault([=](files::WriteStep step) { return step == failing; });
        EXPECT_FALSE(settings.flush());
        // Even a failure as late as the rename leaves the former content whole.
        EXPECT_EQ(writable.read(StoredSettings::kFileName), before);
        files::setWriteFault({});
        // Nothing is set in between: the failed flush must have left the change marked as still to
        // be written.
        EXPECT_TRUE(settings.flush());
    }
    restartProcess();
    EXPECT_EQ(settings.get("key"), "xxxxx");
}

TEST_F(StoredSettingsTest, AFileThatIsDamagedInAnyWayIsKeptAndTheOtherOneRead) {
    StoredSettings& settings = StoredSettings::instance();
    settings.set("id", "0123456789abcdef");
    ASSERT_TRUE(settings.flush());
    const std::string whole = writable.read(StoredSettings::kFileName);
    // A flush writes the same bytes into both files; the rounds below damage one and rely on the
    // other.
    ASSERT_EQ(writable.read(StoredSettings::kCopyName), whole);

    // The removal must stay first: it is the one damage that leaves nothing to keep, and the check
    // for a .bad file below goes by index 0.
    std::vector<std::function<void(const std::string&)>> damages = {
        [](const std::string& path) { fs::remove(path); },
        [&](const std::string& path) {
            writable.write(fs::path(path).filename().string(), whole.substr(0, 60));
        },
        [&](const std::string& path) { writable.write(fs::path(path).filename().string(), "rubbish"); },
    };
    for (int kind = 0; kind < kNoFileKinds; ++kind)
        damages.push_back([kind](const std::string& path) { putNoFile(path, kind); });
    // One bit is flipped at every seventh byte. Many of these texts still look like settings, so
    // the damage has to be noticed wherever it falls.
    for (std::size_t at = 0; at < whole.size(); at += 7) {
        // The position is captured by value, since the loop variable is gone when the function
        // runs.
        damages.push_back([&, at](const std::string& path) {
            std::string flipped = whole;
            flipped[at] ^= 0x01;
            writable.write(fs::path(path).filename().string(), flipped);
        });
    }
    for (const std::string_view name : {StoredSettings::kFileName, StoredSettings::kCopyName}) {
        const std::string path = writable.path(name);
        for (std::size_t damage = 0; damage < damages.size(); ++damage) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(damage));
            damages[damage](path);
            restartProcess();
            EXPECT_EQ(settings.get("id"), "0123456789abcdef");
            EXPECT_EQ(fs::exists(fs::symlink_status(path + ".bad")), damage > 0);
            // The flush has to repair the damaged file even though no value was changed.
            ASSERT_TRUE(settings.flush());
            EXPECT_EQ(writable.read(StoredSettings::kFileName), whole);
            EXPECT_EQ(writable.read(StoredSettings::kCopyName), whole);
            // Frees the name, so that the next damage is kept under plain .bad again.
            fs::remove_all(path + ".bad");
        }
    }
}

TEST_F(StoredSettingsTest, AFileWithoutTheCheckOrWithoutTheIdNeverCostsTheIdThatTheOtherHolds) {
    StoredSettings& settings = StoredSettings::instance();
    settings.set("sound", "0");
    ASSERT_TRUE(settings.flush());
    // Taken before the id is set, so this file passes its check and still lacks the id; an intact
    // file alone must not win.
    const std::string checkedWithoutId = writable.read(StoredSettings::kFileName);
    settings.set("id", "0123456789abcdef");
    ASSERT_TRUE(settings.flush());
    const std::string whole = writable.read(StoredSettings::kFileName);

    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"an empty dictionary", "<plist><dict/></plist>"},
        {"an old file without the id", "<plist><dict><key>sound</key><string>0</string></dict></plist>"},
        {"an old file with another id", "<plist><dict><key>id</key><string>fedcba</string></dict></plist>"},
        {"a checked file without the id", checkedWithoutId},
    };
    for (const std::string_view name : {StoredSettings::kFileName, StoredSettings::kCopyName}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.name);
            // Both files are made whole again first, so that a case damages just the one it names.
            writable.write(StoredSettings::kFileName, whole);
            writable.write(StoredSettings::kCopyName, whole);
            writable.write(name, c.bytes);
            restartProcess();
            EXPECT_EQ(settings.get("id"), "0123456789abcdef");
            EXPECT_EQ(settings.get("sound"), "0");
            ASSERT_TRUE(settings.flush());
            EXPECT_EQ(writable.read(StoredSettings::kFileName), whole);
            EXPECT_EQ(writable.read(StoredSettings::kCopyName), whole);
            // None of these poorer files is kept as .bad, not even the unchecked one with the id
            // "fedcba".
            EXPECT_THAT(writable.list(),
                        testing::UnorderedElementsAre(StoredSettings::kFileName, StoredSettings::kCopyName));
        }
    }
}

TEST_F(StoredSettingsTest, TheValueInUseWinsEvenInAFileWithoutTheCheckAndTheOneThatYieldsIsKept) {
    StoredSettings& settings = StoredSettings::instance();
    // Flushes settings with the given id and returns the bytes, so that the cases can combine
    // files with different ids. Later calls overwrite the files, hence the copies in strings.
    const auto wholeWithId = [&](const std::string& id) {
        settings.set("id", id);
        settings.set("sound", "0");
        EXPECT_TRUE(settings.flush());
        return writable.read(StoredSettings::kFileName);
    };
    const std::string theirs = wholeWithId("fedcba");
    const std::string ours = wholeWithId("0123456789abcdef");
    // Cutting from the last check mark on gives the same settings as a file without a check.
    const std::string oursUnchecked = ours.substr(0, ours.rfind("<!-- check "));
    settings.set("sound", "1");
    ASSERT_TRUE(settings.flush());
    const std::string oursLoud = writable.read(StoredSettings::kFileName);
    const std::string keptBefore = "kept before";

    // The first file wins unless only the copy's id is in use. With theirs first and ours in use,
    // ours is kept and theirs moves aside. A missing check weakens the first file: if both ids are
    // in use, the checked copy wins.
    const struct {
        const char* name;
        const std::string& file;
        const std::string& copy;
        bool theirsInUse;
        bool oursInUse;
        const char* keptId;
        /// The file that yields, which is kept as ".bad"; none where only a value of another key differs.
        const std::string* keptAside;
        /// Whether a ".bad" of the file that yields is there already.
        bool isBadTaken = false;
    } cases[] = {
        {"theirs first, neither in use", theirs, ours, false, false, "fedcba", &ours},
        {"theirs first, ours in use", theirs, ours, false, true, "0123456789abcdef", &theirs},
        {"theirs first, both in use", theirs, ours, true, true, "fedcba", &ours},
        {"ours first, neither in use", ours, theirs, false, false, "0123456789abcdef", &theirs},
        {"ours first, theirs in use", ours, theirs, true, false, "fedcba", &ours},
        {"ours first, both in use", ours, theirs, true, true, "0123456789abcdef", &theirs},
        {"ours unchecked first, ours in use", oursUnchecked, theirs, false, true, "0123456789abcdef",
         &theirs},
        {"ours unchecked first, both in use", oursUnchecked, theirs, true, true, "fedcba", &oursUnchecked},
        {"ours first, neither in use, a .bad there", ours, theirs, false, false, "0123456789abcdef", &theirs,
         true},
        {"theirs first, ours in use, a .bad there", theirs, ours, false, true, "0123456789abcdef", &theirs,
         true},
        {"ours first, another sound in the copy", ours, oursLoud, true, true, "0123456789abcdef", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares addresses and not text: keptAside points to the same string that file or copy
        // refers to, which tells which of the two names yields.
        const std::string yielding(c.keptAside == &c.file ? StoredSettings::kFileName
                                                          : StoredSettings::kCopyName);
        writable.write(StoredSettings::kFileName, c.file);
        writable.write(StoredSettings::kCopyName, c.copy);
        if (c.isBadTaken) writable.write(yielding + ".bad", keptBefore);
        restartProcess();
        // Set between the restart and the first get, so that it can be asked when the two files
        // are weighed.
        settings.setInUse([&](std::string_view key, std::string_view value) {
            using enum StoredSettings::Use;
            // Only the id can be in use. Other keys are free, so a different sound makes no file
            // yield.
            if (key != "id") return Free;
            return (value == "fedcba" ? c.theirsInUse : c.oursInUse) ? InUse : Unused;
        });
        EXPECT_EQ(settings.get("id"), c.keptId);
        // Also holds for the last case, where the copy says "1": the first file's value stays and
        // nothing is kept aside.
        EXPECT_EQ(settings.get("sound"), "0");
        ASSERT_TRUE(settings.flush());
        EXPECT_EQ(writable.read(StoredSettings::kCopyName), writable.read(StoredSettings::kFileName));
        std::vector<std::string> expected = {std::string(StoredSettings::kFileName),
                                             std::string(StoredSettings::kCopyName)};
        if (c.keptAside) {
            // A kept file is never overwritten: with .bad taken, the next one goes to .1.bad, and
            // the older one must still read as before.
            const std::string keptAs = yielding + (c.isBadTaken ? ".1.bad" : ".bad");
            EXPECT_EQ(writable.read(keptAs), *c.keptAside);
            expected.push_back(keptAs);
        }
        if (c.isBadTaken) {
            EXPECT_EQ(writable.read(yielding + ".bad"), keptBefore);
            expected.push_back(yielding + ".bad");
        }
        EXPECT_THAT(writable.list(), testing::UnorderedElementsAreArray(expected));
        // The next case expects these names to be free, unless it fills one itself.
        for (const std::string& name : writable.list()) {
            if (name.ends_with(".bad")) fs::remove(writable.path(name));
        }
    }
}

TEST_F(StoredSettingsTest, AFileFromBeforeTheCheckIsRead) {
    // Only the first file exists and it has no check; it is still read, and the flush then creates
    // the copy.
    writable.write(StoredSettings::kFileName, "<plist><dict><key>id</key><string>1</string></dict></plist>");
    EXPECT_EQ(StoredSettings::instance().get("id"), "1");
    ASSERT_TRUE(StoredSettings::instance().flush());
    EXPECT_EQ(writable.read(StoredSettings::kCopyName), writable.read(StoredSettings::kFileName));
}

TEST_F(StoredSettingsTest, AnUnreadableFileIsKept) {
    writable.write(StoredSettings::kFileName, "<plist><dict><key>cut");
    // Nothing is read by hand before this set. The flush would replace the broken file, so its
    // bytes have to be moved aside first.
    StoredSettings::instance().set("key", "value");
    ASSERT_TRUE(StoredSettings::instance().flush());
    EXPECT_EQ(writable.read("settings.plist.bad"), "<plist><dict><key>cut");
}

// Opens the archive or creates it, so a second call on the same path adds a member. The buffer is
// not copied: libzip reads it in zip_close, and bytes must live until then.
void writeZip(const std::string& path, const char* member, const std::string& bytes, int method) {
    zip_t* const archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    const auto index =
        zip_file_add(archive, member, zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_set_file_compression(archive, index, method, 0);
    ASSERT_EQ(zip_close(archive), 0);
}

// Another program's lock on a folder keeps no writer waiting past a moment, and is said once.
TEST_F(FilesTest, AFolderThatAnotherProgramKeepsLockedIsWrittenAfterAMomentAndSaidOnce) {
    std::vector<std::string> lines;
    setLogSink([&](LogLevel, std::string_view, std::string_view line) { lines.emplace_back(line); });
    // A writer that waits too long is let in, so that the test fails instead of hanging.
    int other = -1;
    // Writes on another thread so that the wait can be limited to 20 seconds, and tells whether
    // the write succeeded within them.
    const auto writeSoon = [&](const std::string& name) {
        auto writing =
            std::async(std::launch::async, [&] { return files::write(writable.path(name), name); });
        const bool inTime = writing.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        // Closing the folder frees its lock; otherwise get() would wait forever on a stuck writer.
        // The exchange leaves -1, so letGo does not close the descriptor twice.
        if (!inTime) ::close(std::exchange(other, -1));
        return writing.get() && inTime;
    };
    const auto holdFolder = [&] {
        // A flock belongs to the opened descriptor, so this lock hinders the writers just as one
        // held by another program would, although it is the same process.
        other = ::open(writable.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return ::flock(other, LOCK_EX) == 0;
    };
    const auto letGo = [&] {
        if (other >= 0) ::close(std::exchange(other, -1));
    };

    ASSERT_TRUE(holdFolder());
    EXPECT_TRUE(writeSoon("first"));
    EXPECT_TRUE(writeSoon("second"));
    letGo();
    EXPECT_EQ(writable.read("second"), "second");
    // Two writes met the locked folder, yet one line is expected, and it names the folder.
    EXPECT_THAT(lines,
                testing::ElementsAre(testing::HasSubstr(fs::path(writable.path()).parent_path().string())));

    // A write that finds the folder free ends the silence, so the third write below is reported
    // again.
    ASSERT_TRUE(files::write(writable.path("free"), "free"));
    ASSERT_TRUE(holdFolder());
    EXPECT_TRUE(writeSoon("third"));
    letGo();
    EXPECT_EQ(lines.size(), 2U) << "said again once the folder had been free";
    setLogSink({});
}

/// Set on the thread of a writer whose every chunk is slow, as on a slow disk.
thread_local bool tSlowWriter = false;

// However long one of the game's writers holds a folder, the next one waits for it, whether or not another
// program keeps the folder locked; that program's own draft is left alone.
TEST_F(FilesTest, TheGamesWritersOfOneFileTakeItInTurnHoweverLongTheFirstTakes) {
    // Both writers may log at the same time, each from its own thread.
    std::mutex logMutex;
    std::vector<std::string> lines;
    setLogSink([&](LogLevel, std::string_view, std::string_view line) {
        const std::scoped_lock lock(logMutex);
        lines.emplace_back(line);
    });
    const std::string name = "settings.plist";
    // 2 MiB in 128 chunks make 16 KiB each.
    const std::string first(std::size_t{2} << 20, 'a');
    // One byte longer and of another letter, so that a mixture of the two texts or a leftover of
    // the first shows.
    const std::string second((std::size_t{2} << 20) + 1, 'b');

    for (const bool otherProgramHolds : {false, true}) {
        SCOPED_TRACE(otherProgramHolds ? "another program holds the folder" : "no other program");
        lines.clear();
        int other = -1;
        if (otherProgramHolds) {
            // Stands for a draft that the other program is still writing next to the file.
            writable.write(name + ".draft", "theirs");
            other = ::open(writable.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ASSERT_EQ(::flock(other, LOCK_EX), 0);
        }
        std::promise<void> firstIsWriting;
        std::once_flag told;
        // 128 chunks of 6 ms keep the first writer in the folder past any bounded wait.
        files::setWriteFault([&](files::WriteStep step) {
            // The flag is per thread, so only the first writer is slowed and the second runs at
            // full speed into the wait.
            if (step != files::WriteStep::Write || !tSlowWriter) return false;
            // The hook runs for each chunk, but a promise may be fulfilled only once; a second
            // set_value would throw.
            std::call_once(told, [&] { firstIsWriting.set_value(); });
            std::this_thread::sleep_for(std::chrono::milliseconds(6));
            return false;
        });
        auto writingFirst = std::async(std::launch::async, [&] {
            tSlowWriter = true;
            return files::write(writable.path(name), first);
        });
        // The second writer starts only when the first is surely inside its write, which fixes
        // their order.
        ASSERT_EQ(firstIsWriting.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
        // The same folder, spelled otherwise.
        auto writingSecond =
            std::async(std::launch::async, [&] { return files::write(writable.path("./" + name), second); });
        EXPECT_TRUE(writingFirst.get());
        EXPECT_TRUE(writingSecond.get());
        // The hook refers to the promise and flag of this round and must go before they do.
        files::setWriteFault({});
        if (other >= 0) ::close(other);

        // The second writer came last, so its text must be there whole.
        const std::string kept = writable.read(name);
        // Reports counts, as a direct comparison would print megabytes.
        EXPECT_TRUE(kept == second) << kept.size() << " bytes, " << std::count(kept.begin(), kept.end(), 'a')
                                    << " of them from the first writer";
        if (otherProgramHolds) {
            EXPECT_THAT(writable.list(), testing::ElementsAre(name, name + ".draft"));
            EXPECT_EQ(writable.read(name + ".draft"), "theirs");
        } else {
            EXPECT_THAT(writable.list(), testing::ElementsAre(name));
        }
        {
            const std::scoped_lock lock(logMutex);
            // With the folder locked from outside, the two writers together say it once; waiting
            // for each other is not worth a line.
            EXPECT_EQ(lines.size(), otherProgramHolds ? 1U : 0U) << testing::PrintToString(lines);
        }
        // A write with the folder free again, so that the next one waits for another program's lock anew.
        ASSERT_TRUE(files::write(writable.path(name), ""));
        fs::remove(writable.path(name));
        // Removing a file that is not there is no error, so the round without a foreign draft
        // passes here too.
        fs::remove(writable.path(name + ".draft"));
    }
    setLogSink({});
}

TEST_F(ZipArchiveTest, GivesWholeMembersOrNothing) {
    const std::string large(100'000, 'x');
    writeZip(resources.path("data.zip"), "large", large, ZIP_CM_DEFLATE);
    // Stored without compression, so that its text appears as it is in the archive and can be
    // changed below.
    writeZip(resources.path("data.zip"), "small", "payload", ZIP_CM_STORE);
    EXPECT_EQ(ZipArchive("data.zip").read("large"), large);
    EXPECT_EQ(ZipArchive("data.zip").read("small"), "payload");
    EXPECT_EQ(ZipArchive("data.zip").read("absent"), std::nullopt);

    std::string bytes = resources.read("data.zip");
    // The changed letter no longer fits the checksum of the member, so the read gives nothing
    // instead of "Payload".
    bytes[bytes.find("payload")] = 'P';
    EXPECT_EQ(ZipArchive(resources.write("flipped.zip", bytes)).read("small"), std::nullopt);
    // A zip keeps its directory at the end, so 60 bytes from the start hold no usable archive.
    EXPECT_EQ(ZipArchive(resources.write("cut.zip", bytes.substr(0, 60))).read("large"), std::nullopt);
    EXPECT_FALSE(ZipArchive("absent.zip").isOpen());
}

}  // namespace
}  // namespace engine
