// The data that the game ships, as the start finds it after it was damaged in every way that a disk or a
// hand can damage a file.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "board_ai/books/BookBatch.h"
#include "board_ai/books/kivoBestDB.h"
#include "board_ai/books/kivoNewDB.h"
#include "engine/core/Files.h"
#include "engine/core/ZipArchive.h"
#include "game/Navigation.h"
#include "game/data/moreDataMgr.h"
#include "game/startup/GameData.h"
#include "game/startup/mainScene.h"
#include "support/game/GameTest.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// 64 GiB. The cast comes before the shift, which would overflow an int.
constexpr std::uintmax_t kFarTooLarge = std::uintmax_t{64} << 30;

// The order is that of kDamageNames, and a test casts the indexes of that array back to this type.
// A new kind needs its name at the same place, and a case in damage and isKeptAsDamaged where the
// default does not fit.
enum class Damage { Missing, Empty, CutOff, Garbage, FlippedByte, Folder, Fifo, DanglingLink, FarTooLarge };

constexpr const char* kDamageNames[] = {"missing",          "empty",    "cut off", "garbage",
                                        "one byte flipped", "a folder", "a FIFO",  "a dangling link",
                                        "far too large"};

std::string garbageLike(const std::string& bytes) {
    // The fixed seed gives the same bytes on every run. The high bit is set in each, so the result
    // holds no ASCII character, and thus neither a readable version nor the text that opens an
    // SQLite file.
    std::minstd_rand random(7);
    std::string garbage(bytes.size(), '\0');
    for (char& byte : garbage) byte = static_cast<char>(0x80 | (random() & 0x7f));
    return garbage;
}

/// Puts a folder, a FIFO or a dangling link at the path, where nothing is.
void putOther(const std::string& path, Damage kind) {
    switch (kind) {
        case Damage::Folder:
            // The file inside lets isKeptAsDamaged tell this folder, moved with its content, from
            // a new one of the same name.
            fs::create_directory(path);
            engine::files::write(path + "/inside", "kept");
            break;
        case Damage::Fifo: mkfifo(path.c_str(), 0600); break;
        case Damage::DanglingLink: fs::create_symlink("nowhere", path); break;
        default: FAIL() << "a regular file";
    }
}

/// Damages the file at the path, and answers what it then holds when it is a regular file.
std::string damage(const std::string& path, Damage kind) {
    // The file has to exist, as the result is dereferenced unchecked. It is removed before the
    // switch because a folder, FIFO or link can only be made at a free name.
    std::string bytes = *engine::files::read(path);
    fs::remove(path);
    switch (kind) {
        case Damage::Missing: return {};
        case Damage::Empty: bytes.clear(); break;
        // Keeps the first two thirds: 9000 bytes become 6000.
        case Damage::CutOff: bytes.resize(bytes.size() * 2 / 3); break;
        case Damage::Garbage: bytes = garbageLike(bytes); break;
        // Changes one bit and leaves the length as it was, so only the content can give the damage
        // away. The file must not be empty.
        case Damage::FlippedByte: bytes[bytes.size() / 2] ^= 0x20; break;
        case Damage::Folder:
        case Damage::Fifo:
        case Damage::DanglingLink: putOther(path, kind); return {};
        case Damage::FarTooLarge:
            // The original content stays at the front and resize_file adds zeros, so the size
            // alone is wrong. Nothing is returned, since isKeptAsDamaged compares the size and
            // does not read 64 GiB.
            engine::files::write(path, bytes);
            fs::resize_file(path, kFarTooLarge);
            return {};
    }
    engine::files::write(path, bytes);
    return bytes;
}

/// Whether the kept copy is what the damage left.
bool isKeptAsDamaged(const std::string& bad, Damage kind, const std::string& bytes) {
    // symlink_status looks at the link itself. A status that followed it would call a dangling
    // link missing. For Missing there was nothing to keep, so no copy may exist.
    const fs::file_status status = fs::symlink_status(bad);
    switch (kind) {
        case Damage::Missing: return !fs::exists(status);
        case Damage::Folder:
            return fs::is_directory(status) && engine::files::read(bad + "/inside") == "kept";
        // Only the type is compared: opening a FIFO to read would wait for a writer.
        case Damage::Fifo: return fs::is_fifo(status);
        case Damage::DanglingLink: return fs::is_symlink(status) && fs::read_symlink(bad) == "nowhere";
        case Damage::FarTooLarge: return fs::is_regular_file(status) && fs::file_size(bad) == kFarTooLarge;
        default: return fs::is_regular_file(status) && engine::files::read(bad) == bytes;
    }
}

boardHashData learnedKey() {
    return boardHashData::ofEmptyBox({3, 4});
}

const BookBlob kLearned{0x81, 0x11, 0x05};

/// A key of its own for each number, with a stone for each of its bits.
boardHashData keyOf(int number) {
    boardHashData key = boardHashData::ofEmptyBox({15, 15});
    // Bit n puts a stone in column n % 15 of row n / 15: number 5 has (0, 0) and (2, 0), and bit
    // 23 is (8, 1). Numbers from 0 up to 2^24 - 1 get different keys; beyond that they repeat.
    for (int bit = 0; bit < 24; ++bit) {
        if (number >> bit & 1) key.addStone({bit % 15, bit / 15}, KIVO::DOL_BLACK);
    }
    return key;
}

/// Writes rows into the win/lose book on a thread of its own, one batch after the other, as the search and
/// the clearing of its table do after the main thread has let go of them.
class BatchWriter {
public:
    static constexpr int kRowsPerBatch = 20;

    explicit BatchWriter(int firstKey) : _next(firstKey) {
        // Started in the body, when _stop and _next are already initialised, as the thread uses
        // both at once.
        _thread = std::thread([this] {
            // The flag is read between batches only, so a batch once begun is written whole. Each
            // pass ends the life of its BookBatch before the next one begins.
            while (!_stop) {
                const BookBatch batch;
                for (int row = 0; row < kRowsPerBatch; ++row) {
                    kivoNewDB::getInstance()->insert(keyOf(_next++), kLearned);
                }
            }
        });
    }
    ~BatchWriter() { stop(); }

    /// The number of the first key that was not written.
    int stop() {
        // _next is a plain int that the thread changes, so it may be read only after the join. A
        // second call, such as the destructor's, finds nothing to join and returns the same
        // number.
        _stop = true;
        if (_thread.joinable()) _thread.join();
        return _next;
    }

private:
    std::atomic<bool> _stop = false;
    int _next;
    std::thread _thread;
};

class ShippedDataTest : public GameTest {
protected:
    std::string dataPath(const std::string& name) const { return writable.path("document/data/" + name); }

    // The bytes straight from the archive, to compare with the installed file. The entry must
    // exist in it.
    static std::string shipped(const std::string& name) {
        return *engine::ZipArchive("data/data.zip").read(name);
    }

    /// Has play extend the books by a row, but for the one named, which stays as it was shipped.
    static void learn(const std::string& except = {}) {
        // Both books get the same key and value, which hasLearned and holdsLearned look for. Tests
        // call this repeatedly, so inserting a key that is already there has to succeed as well.
        if (except != "kivo.bin") {
            ASSERT_TRUE(kivoNewDB::getInstance()->insert(learnedKey(), kLearned));
        }
        if (except != "kivo_b.bin") {
            ASSERT_TRUE(kivoBestDB::getInstance()->insert(learnedKey(), kLearned));
        }
    }

    // Asks the game's open book, while holdsLearned reads a file through a connection of its own.
    static bool hasLearned(PositionBook& book) { return book.getData(learnedKey()) == kLearned; }

    /// Whether a book file, the game's or one kept aside, holds the row that play added.
    static bool holdsLearned(const std::string& path) {
        dbBaseClass book;
        // openExisting lets a missing file answer false, where an ordinary open might create it
        // and so disturb what the test looks at.
        if (!book.openExisting(path.c_str())) return false;
        // Searched for within the path, so that kivo_b.bin.bad is also read by the table of its
        // book.
        const bool isBest = path.find("kivo_b.bin") != std::string::npos;
        dbStatement row =
            book.query(isBest ? "select bb from KIVO_B where hash = ?" : "select wl from KIVO where hash = ?",
                       learnedKey().bytes());
        return row.next() && std::ranges::equal(row.blob(0), kLearned);
    }

    std::vector<std::string> badFiles() const {
        std::vector<std::string> bad;
        for (const std::string& name : writable.list("document/data")) {
            if (name.ends_with(".bad")) bad.push_back(name);
        }
        return bad;
    }

    /// Another program in the middle of a write to the book, with its journal.
    static void beginWriting(dbBaseClass& writer, const std::string& book) {
        ASSERT_TRUE(writer.open(book.c_str()));
        // IMMEDIATE takes the write lock at the start, and the update makes SQLite open its
        // journal. The row changed is the one with the lowest hash; a ROLLBACK brings its value
        // back.
        ASSERT_TRUE(writer.execute(
            "BEGIN IMMEDIATE; UPDATE KIVO SET wl = x'00' WHERE hash = (SELECT min(hash) FROM KIVO)"));
        ASSERT_TRUE(fs::exists(book + "-journal"));
    }

    // Expects the main scene to be up, the files to be current, the version to be read and no quiz
    // count to be zero. It says nothing of the .bad files, which each test checks for itself.
    void expectStartedWithShippedData(const std::string& context) {
        ASSERT_TRUE(mainScene::_this) << context;
        EXPECT_TRUE(GameData::isCurrent()) << context;
        EXPECT_EQ(gameManager()._strDataVersion, "1.3") << context;
        EXPECT_THAT(gameManager()._nQuizMaxNo, testing::Each(testing::Gt(0))) << context;
    }
};

TEST_F(ShippedDataTest, EachDamagedFileIsKeptAsBadAndInstalledAgain) {
    start();
    for (const char* name : {"kivo.bin", "kivo_b.bin", "quiz.bin", "version"}) {
        for (int kind = 0; kind < std::ssize(kDamageNames); ++kind) {
            const Damage damaged = static_cast<Damage>(kind);
            const std::string context = std::string(name) + " " + kDamageNames[kind];
            // The named file stays as shipped while the other books learn, so a repair that
            // replaced more than the damaged file would lose a row. The game is quit before the
            // damage, to let go of its files.
            learn(name);
            quit();
            const std::string left = damage(dataPath(name), damaged);
            start();

            expectStartedWithShippedData(context);
            // Compared inside EXPECT_TRUE, so that a failure prints the context and not the bytes
            // of two databases.
            EXPECT_TRUE(engine::files::read(dataPath(name)) == shipped(name)) << context;
            const std::string bad = dataPath(name) + ".bad";
            EXPECT_TRUE(isKeptAsDamaged(bad, damaged, left)) << context;
            // What play added to a book is lost only with that book: a missing file is installed alone.
            if (name != std::string("kivo.bin")) {
                EXPECT_TRUE(hasLearned(*kivoNewDB::getInstance())) << context;
            }
            if (name != std::string("kivo_b.bin")) {
                EXPECT_TRUE(hasLearned(*kivoBestDB::getInstance())) << context;
            }
            // Frees the name for the next kind of damage, whose copy would otherwise get a number,
            // as in kivo.bin.1.bad.
            fs::remove_all(bad);
        }
    }
}

TEST_F(ShippedDataTest, OnlyRegularFilesWithContentAreInstalled) {
    start();
    for (const char* name : {"kivo.bin", "kivo_b.bin", "quiz.bin", "version"}) {
        // The game keeps running here and only isCurrent is asked. It must not wait on the FIFO,
        // which has no writer.
        for (const Damage kind : {Damage::Empty, Damage::Folder, Damage::Fifo}) {
            damage(dataPath(name), kind);
            EXPECT_FALSE(GameData::isCurrent()) << name << " " << kDamageNames[static_cast<int>(kind)];
            // remove_all, because the folder is not empty. Writing the shipped bytes back must be
            // enough to make the data current again.
            fs::remove_all(dataPath(name));
            engine::files::write(dataPath(name), shipped(name));
            EXPECT_TRUE(GameData::isCurrent()) << name;
        }
    }
}

TEST_F(ShippedDataTest, AFileRemovedWhileTheGameRunsIsInstalledAloneAtTheNextMenu) {
    start();
    // kivo.bin is not in the list, as its learned row is what must outlive each repair. A removed
    // file leaves nothing to keep, hence no .bad file.
    for (const char* name : {"kivo_b.bin", "quiz.bin", "version"}) {
        learn();
        fs::remove(dataPath(name));
        showMainMenu();
        waitForMenu();
        expectStartedWithShippedData(name);
        EXPECT_TRUE(engine::files::read(dataPath(name)) == shipped(name)) << name;
        EXPECT_TRUE(hasLearned(*kivoNewDB::getInstance())) << name;
        EXPECT_THAT(badFiles(), IsEmpty()) << name;
    }
}

TEST_F(ShippedDataTest, WhatIsNoRegularFileAtAJournalsNameIsKeptAsideAndTheBookStays) {
    start();
    for (const char* name : {"kivo.bin", "kivo_b.bin", "quiz.bin"}) {
        for (const Damage kind : {Damage::Folder, Damage::DanglingLink, Damage::Fifo}) {
            const std::string context = std::string(name) + " beside " + kDamageNames[static_cast<int>(kind)];
            learn();
            quit();
            const std::string journal = dataPath(name) + "-journal";
            // The journal's name is free only after quit, and putOther needs it free.
            putOther(journal, kind);
            start();

            expectStartedWithShippedData(context);
            EXPECT_TRUE(isKeptAsDamaged(journal + ".bad", kind, {})) << context;
            // Asked through symlink_status, as a dangling link left in place would otherwise pass
            // for absent. SQLite needs this name for the journal of its next write.
            EXPECT_FALSE(fs::exists(fs::symlink_status(journal))) << context;
            EXPECT_THAT(badFiles(), ElementsAre(std::string(name) + "-journal.bad")) << context;
            EXPECT_TRUE(hasLearned(*kivoNewDB::getInstance())) << context;
            EXPECT_TRUE(hasLearned(*kivoBestDB::getInstance())) << context;
            // The book can be written again.
            EXPECT_TRUE(kivoNewDB::getInstance()->insert(keyOf(1), kLearned)) << context;
            EXPECT_TRUE(kivoBestDB::getInstance()->insert(keyOf(1), kLearned)) << context;
            fs::remove_all(journal + ".bad");
        }
    }
}

TEST_F(ShippedDataTest, ABookThatPlayExtendedIsKeptUntilItIsDamaged) {
    start();
    learn();
    restart();
    EXPECT_TRUE(hasLearned(*kivoNewDB::getInstance()));
    EXPECT_FALSE(fs::exists(dataPath("kivo.bin.bad")));

    quit();
    // The cut is made to a book that holds the learned row, and the kept copy must match the cut
    // bytes exactly.
    const std::string extended = damage(dataPath("kivo.bin"), Damage::CutOff);
    start();
    expectStartedWithShippedData("cut off after play");
    EXPECT_TRUE(engine::files::read(dataPath("kivo.bin.bad")) == extended);
    EXPECT_FALSE(hasLearned(*kivoNewDB::getInstance()));
    EXPECT_TRUE(hasLearned(*kivoBestDB::getInstance()));

    // Damage found later is kept beside what was kept before.
    for (const char* bad : {"kivo.bin.1.bad", "kivo.bin.2.bad"}) {
        // The last start installed a shipped book, so it has to learn again before it is damaged.
        // The first copy keeps its name and content while the later ones are numbered 1 and 2.
        learn();
        quit();
        const std::string garbage = damage(dataPath("kivo.bin"), Damage::Garbage);
        start();
        expectStartedWithShippedData(bad);
        EXPECT_TRUE(engine::files::read(dataPath(bad)) == garbage) << bad;
        EXPECT_TRUE(engine::files::read(dataPath("kivo.bin.bad")) == extended) << bad;
    }
}

TEST_F(ShippedDataTest, ADamagedFileIsKeptOnceThoughItsReplacementFailed) {
    start();
    quit();
    const std::string left = damage(dataPath("kivo.bin"), Damage::CutOff);
    // Makes each write fail at its rename, so the damaged book can be set aside but not replaced.
    // The next start then finds the book missing, and must not keep a second copy.
    engine::files::setWriteFault(
        [](engine::files::WriteStep step) { return step == engine::files::WriteStep::Rename; });
    start();
    // Cleared before anything else is written, as the fault would stay in force for the restart.
    engine::files::setWriteFault({});
    EXPECT_THAT(badFiles(), ElementsAre("kivo.bin.bad"));

    restart();
    expectStartedWithShippedData("replaced at the second start");
    EXPECT_THAT(badFiles(), ElementsAre("kivo.bin.bad"));
    EXPECT_TRUE(engine::files::read(dataPath("kivo.bin.bad")) == left);
}

TEST_F(ShippedDataTest, ABookThatPlayExtendedIsCheckedBeyondTheRowsItReads) {
    start();
    learn();
    quit();
    // The header claims a free page that the file does not have: every row reads, and the next write that
    // needs a page fails.
    std::string bytes = *engine::files::read(dataPath("kivo.bin"));
    // SQLite's header holds the number of free pages big-endian in bytes 36 to 39. Byte 39 is the
    // lowest, so a count of 0 becomes 1.
    constexpr std::size_t kFreePageCountEnd = 40;
    ++bytes[kFreePageCountEnd - 1];
    engine::files::write(dataPath("kivo.bin"), bytes);
    {
        // Shows that reading the rows does not reveal the damage. The block closes the connection
        // before the game starts.
        dbBaseClass book;
        ASSERT_TRUE(book.open(dataPath("kivo.bin").c_str()));
        EXPECT_TRUE(book.query("select count(*) from KIVO").next());
    }

    start();
    expectStartedWithShippedData("a free page too many");
    EXPECT_TRUE(engine::files::read(dataPath("kivo.bin.bad")) == bytes);
    EXPECT_TRUE(engine::files::read(dataPath("kivo.bin")) == shipped("kivo.bin"));
}

TEST_F(ShippedDataTest, TheJournalOfADamagedOrMissingBookIsKeptAndNeverPlayedBack) {
    start();
    for (const Damage kind : {Damage::Folder, Damage::Missing}) {
        const std::string context = kDamageNames[static_cast<int>(kind)];
        learn();
        quit();
        const std::string book = dataPath("kivo.bin");
        const std::string journal = book + "-journal";
        {
            // A write that was cut off after it had begun to change the file: its journal holds what it
            // changed.
            dbBaseClass writer;
            ASSERT_TRUE(writer.open(book.c_str()));
            // A cache of a few pages has it write pages to the file before it ends.
            writer.execute("PRAGMA cache_size = 10");
            writer.execute("PRAGMA cache_spill = 1");
            writer.execute("BEGIN");
            for (int key = 0; key < 2000; ++key) {
                // 2000 new rows touch far more pages than the cache may hold, so changed pages go
                // to the file while the transaction is still open.
                writer
                    .query("insert into KIVO(wl, hash) values (?, ?)", dbStatement::Blob(kLearned),
                           keyOf(key).bytes())
                    .run();
            }
            // Copied before the ROLLBACK, which ends the journal. The copy still holds the old
            // pages and can be played back.
            fs::copy_file(journal, journal + ".left");
            writer.execute("ROLLBACK");
        }
        damage(book, kind);
        // Puts the journal beside a book that is gone or is a folder. If it were left there,
        // SQLite could play its old pages into the newly installed book, which would then differ
        // from the shipped one.
        fs::rename(journal + ".left", journal);

        start();
        expectStartedWithShippedData(context);
        EXPECT_TRUE(engine::files::read(book) == shipped("kivo.bin")) << context;
        EXPECT_TRUE(fs::is_regular_file(journal + ".bad")) << context;
        EXPECT_FALSE(fs::exists(journal)) << context;
        EXPECT_TRUE(hasLearned(*kivoBestDB::getInstance())) << context;
        for (const std::string& bad : badFiles()) fs::remove_all(dataPath(bad));
    }
}

TEST_F(ShippedDataTest, ABookThatAnotherConnectionHoldsIsNeitherJudgedNorTouched) {
    const struct {
        const char* what;
        const char* lock;
    } holds[] = {
        {"locked for itself", "BEGIN EXCLUSIVE"},
        {"in the middle of a write", "BEGIN IMMEDIATE; DELETE FROM KIVO; DELETE FROM KIVO_B"},
    };
    start();
    for (const auto& hold : holds) {
        learn();
        quit();
        std::array<dbBaseClass, 2> others;
        for (std::size_t book = 0; book < others.size(); ++book) {
            ASSERT_TRUE(others[book].open(dataPath(book == 0 ? "kivo.bin" : "kivo_b.bin").c_str()));
            others[book].execute(hold.lock);
            // The open transaction is what the test relies on, so this is asserted rather than the
            // result of execute.
            ASSERT_TRUE(others[book].inTransaction()) << hold.what;
        }
        start();
        showMainMenu();
        waitForMenu();
        EXPECT_THAT(badFiles(), IsEmpty()) << hold.what;
        // Brings back the deleted rows, so the restart can find the learned ones, provided the
        // game left both files and their journals alone.
        for (dbBaseClass& other : others) other.execute("ROLLBACK");

        restart();
        EXPECT_TRUE(hasLearned(*kivoNewDB::getInstance())) << hold.what;
        EXPECT_TRUE(hasLearned(*kivoBestDB::getInstance())) << hold.what;
        EXPECT_THAT(badFiles(), IsEmpty()) << hold.what;
        for (const std::string& bad : badFiles()) fs::remove_all(dataPath(bad));
    }
}

/// Whether the process holds a read lock on a database file, as SQLite takes it: seen through a lock of an
/// open file description, which meets the process's own locks. The probe stays open, since closing any
/// descriptor of the file would end them.
class LockProbe {
public:
    // Opened before the reader takes its lock. The process's record locks on a file end when any
    // of its descriptors for that file is closed, which is also why the probe cannot be copied.
    explicit LockProbe(const std::string& path) : _descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    LockProbe(const LockProbe&) = delete;
    ~LockProbe() { ::close(_descriptor); }

    bool findsReadLock() const {
        // The bytes that SQLite locks for readers: 510 of them, two past the 1 GiB mark.
        constexpr off_t kSharedFirst = off_t{0x40000000} + 2;
        constexpr off_t kSharedSize = 510;
        struct flock lock {};
        // A write lock would conflict with any lock there. F_OFD_GETLK takes nothing; it
        // overwrites l_type with the type of the lock in the way, or F_UNLCK if there is none. The
        // zeroed struct matters, as this command needs l_pid to be 0. A failed call counts as no
        // lock.
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = kSharedFirst;
        lock.l_len = kSharedSize;
        return ::fcntl(_descriptor, F_OFD_GETLK, &lock) == 0 && lock.l_type == F_RDLCK;
    }

private:
    int _descriptor;
};

TEST_F(ShippedDataTest, TheCheckLeavesTheLocksOfEveryConnectionToTheBooksAsTheyWere) {
    start();
    learn();
    // With its file damaged, the version is told by the quizzes, which are then read a second way.
    for (const bool versionDamaged : {false, true}) {
        if (versionDamaged) damage(dataPath("version"), Damage::Garbage);
        const std::array<std::string, 3> names{"kivo.bin", "kivo_b.bin", "quiz.bin"};
        // Declared before the readers and so destroyed after them: no probe closes its descriptor
        // while a reader still has a lock to lose.
        std::vector<std::unique_ptr<LockProbe>> probes;
        std::array<dbBaseClass, 3> readers;
        for (std::size_t book = 0; book < names.size(); ++book) {
            probes.push_back(std::make_unique<LockProbe>(dataPath(names[book])));
            ASSERT_TRUE(readers[book].open(dataPath(names[book]).c_str()));
            ASSERT_TRUE(readers[book].execute("BEGIN"));
            // A plain BEGIN takes no lock until something is read. This query reads the file, and
            // the open transaction then holds the read lock.
            ASSERT_TRUE(readers[book].query("PRAGMA schema_version").next());
            ASSERT_TRUE(probes.back()->findsReadLock()) << names[book];
        }
        showMainMenu();
        waitForMenu();
        for (std::size_t book = 0; book < names.size(); ++book) {
            // The menu's check looks at the same files within this process. If it opened and
            // closed one directly, the reader's lock would be gone here.
            EXPECT_TRUE(probes[book]->findsReadLock())
                << names[book] << ", version damaged " << versionDamaged;
            readers[book].execute("ROLLBACK");
        }
        EXPECT_EQ(badFiles(),
                  versionDamaged ? std::vector<std::string>{"version.bad"} : std::vector<std::string>{});
        EXPECT_TRUE(hasLearned(*kivoNewDB::getInstance())) << versionDamaged;
    }
}

TEST_F(ShippedDataTest, ADamagedBookThatAnotherConnectionWritesIsReplacedOnlyOnceItIsLetGo) {
    start();
    learn();
    quit();
    // Every row reads, but the header claims a free page that the file does not have.
    const std::string book = dataPath("kivo.bin");
    std::string bytes = *engine::files::read(book);
    constexpr std::size_t kFreePageCountEnd = 40;
    ++bytes[kFreePageCountEnd - 1];
    engine::files::write(book, bytes);
    dbBaseClass writer;
    // Begun after the header was changed, as writing the whole file under an open transaction
    // would mix two states.
    beginWriting(writer, book);

    start();
    showMainMenu();
    waitForMenu();
    EXPECT_THAT(badFiles(), IsEmpty());
    EXPECT_TRUE(fs::exists(book + "-journal"));
    // The writer can still end its transaction, with its journal untouched. Only the next entry to
    // the menu may move the book aside.
    EXPECT_TRUE(writer.execute("ROLLBACK"));

    showMainMenu();
    waitForMenu();
    EXPECT_THAT(badFiles(), testing::ElementsAre("kivo.bin.bad"));
    EXPECT_TRUE(engine::files::read(book) == shipped("kivo.bin"));
}

TEST_F(ShippedDataTest, QuizCountsThatAnotherConnectionHidesAreReadAtTheNextMenu) {
    start();
    quit();
    dbBaseClass other;
    ASSERT_TRUE(other.open(dataPath("quiz.bin").c_str()));
    ASSERT_TRUE(other.execute("BEGIN EXCLUSIVE"));
    start();
    showMainMenu();
    waitForMenu();
    // The exclusive lock shuts out readers too, so the counts stay 0. The second entry to the menu
    // has to read them without a restart.
    EXPECT_THAT(gameManager()._nQuizMaxNo, testing::Each(0));
    other.execute("ROLLBACK");

    showMainMenu();
    waitForMenu();
    expectStartedWithShippedData("the quizzes let go");
    EXPECT_THAT(badFiles(), IsEmpty());
}

TEST_F(ShippedDataTest, BatchesThatPlayCommitsWhileTheMenuIsEnteredAreKept) {
    constexpr int kPlayedRows = 20'000;
    constexpr int kMenuEntries = 30;
    start();
    const int shippedRows = kivoNewDB::getInstance()->getRowCount();
    {
        // A book that play has extended a lot takes its time to check.
        const BookBatch batch;
        for (int key = 0; key < kPlayedRows; ++key) kivoNewDB::getInstance()->insert(keyOf(key), kLearned);
    }
    // Continues at the first number that the rows above left free, so that no key is written
    // twice.
    BatchWriter writer(kPlayedRows);
    for (int entry = 0; entry < kMenuEntries; ++entry) {
        showMainMenu();
        waitForMenu();
    }
    const int written = writer.stop();
    // More than one batch must have been written, or the entries to the menu met no writer worth
    // the name.
    ASSERT_GT(written, kPlayedRows + BatchWriter::kRowsPerBatch);

    restart();
    // Keys run from 0 to written - 1, so written is also the number of rows added: 5 batches make
    // 20,100. After the restart, the count comes from what was committed.
    EXPECT_EQ(kivoNewDB::getInstance()->getRowCount(), shippedRows + written);
    EXPECT_THAT(badFiles(), IsEmpty());
}

TEST_F(ShippedDataTest, MendingOneBookKeepsWhatTheOtherHasYetToCommit) {
    start();
    {
        const BookBatch batch;
        // Only kivo.bin learns, and the open batch has yet to commit its row. Mending the other
        // book must not drop that row or end the batch without it.
        learn("kivo_b.bin");
        damage(dataPath("kivo_b.bin"), Damage::Garbage);
        showMainMenu();
        waitForMenu();
        EXPECT_TRUE(engine::files::read(dataPath("kivo_b.bin")) == shipped("kivo_b.bin"));
    }
    restart();
    EXPECT_TRUE(hasLearned(*kivoNewDB::getInstance()));
}

TEST_F(ShippedDataTest, OnlyShippedQuizzesVouchForAVersionThatItsFileCannotTell) {
    start();
    // An empty optional stands for quizzes left as shipped.
    const std::optional<Damage> asShipped;
    for (const Damage version : {Damage::Garbage, Damage::Missing}) {
        for (const std::optional<Damage> quizzes :
             {asShipped, std::optional(Damage::FlippedByte), std::optional(Damage::Garbage),
              std::optional(Damage::Folder), std::optional(Damage::Fifo),
              std::optional(Damage::DanglingLink)}) {
            const std::string context = std::string("version ") + kDamageNames[static_cast<int>(version)] +
                                        ", quizzes " +
                                        (quizzes ? kDamageNames[static_cast<int>(*quizzes)] : "shipped");
            learn();
            // Leaves an entry in board_err.dat. Installing the whole set empties that file, so it
            // tells a full installation from the repair of the version alone.
            moreDataMgr::getInstance()->sendErrData("7778");
            quit();
            damage(dataPath("version"), version);
            if (quizzes) damage(dataPath("quiz.bin"), *quizzes);
            start();

            expectStartedWithShippedData(context);
            // A missing version leaves nothing to set aside.
            EXPECT_EQ(fs::exists(dataPath("version.bad")), version != Damage::Missing) << context;
            // Nothing vouches for the books: the whole set is installed, and what play taught them kept
            // aside.
            const bool installedAll = quizzes.has_value();
            EXPECT_EQ(writable.read("document/config/board_err.dat").empty(), installedAll) << context;
            for (const char* name : {"kivo.bin", "kivo_b.bin"}) {
                // The learned row is in just one of two places: in the book while the quizzes
                // vouch for the set, otherwise in its .bad copy. One flipped byte is enough to
                // lose their word.
                EXPECT_EQ(holdsLearned(dataPath(name)), !installedAll) << context << ", " << name;
                EXPECT_EQ(holdsLearned(dataPath(name) + ".bad"), installedAll) << context << ", " << name;
            }
            for (const std::string& bad : badFiles()) fs::remove_all(dataPath(bad));
        }
    }
}

// Quizzes that another program writes cannot vouch for the set yet, nor show that it is of another version.
TEST_F(ShippedDataTest, QuizzesThatAnotherProgramHoldsLeaveAVersionThatItsFileCannotTellToTheNextCheck) {
    start();
    for (const Damage version : {Damage::Garbage, Damage::Missing}) {
        const std::string context = kDamageNames[static_cast<int>(version)];
        learn();
        moreDataMgr::getInstance()->sendErrData("7778");
        quit();
        damage(dataPath("version"), version);
        dbBaseClass holder;
        ASSERT_TRUE(holder.open(dataPath("quiz.bin").c_str()));
        ASSERT_TRUE(holder.execute("BEGIN EXCLUSIVE")) << context;
        start();
        // While the quizzes are locked, the set is neither accepted nor replaced: the books keep
        // their rows, and the entry in board_err.dat remains.
        for (const char* name : {"kivo.bin", "kivo_b.bin"}) {
            EXPECT_TRUE(holdsLearned(dataPath(name))) << context << ", " << name;
            EXPECT_FALSE(fs::exists(dataPath(name) + ".bad")) << context << ", " << name;
        }
        EXPECT_FALSE(writable.read("document/config/board_err.dat").empty()) << context;

        holder.execute("ROLLBACK");
        showMainMenu();
        waitForMenu();
        expectStartedWithShippedData(context);
        // The quizzes turn out to be as shipped, so only the version file is written anew.
        for (const char* name : {"kivo.bin", "kivo_b.bin"}) {
            EXPECT_TRUE(holdsLearned(dataPath(name))) << context << ", " << name;
        }
        EXPECT_TRUE(engine::files::read(dataPath("version")) == shipped("version")) << context;
        for (const std::string& bad : badFiles()) fs::remove_all(dataPath(bad));
    }
}

TEST_F(ShippedDataTest, AnotherVersionIsInstalledOnlyOnceNoOneWritesTheBooks) {
    start();
    learn();
    quit();
    engine::files::write(dataPath("version"), "1.2");
    const std::string book = dataPath("kivo.bin");
    dbBaseClass writer;
    // Holds one book only, but the whole set has to wait: a partial installation would mix files
    // of two versions, and the version must go on saying 1.2.
    beginWriting(writer, book);

    start();
    showMainMenu();
    waitForMenu();
    EXPECT_THAT(badFiles(), IsEmpty());
    EXPECT_TRUE(fs::exists(book + "-journal"));
    EXPECT_TRUE(engine::files::read(dataPath("version")) == "1.2");
    EXPECT_TRUE(writer.execute("ROLLBACK"));

    showMainMenu();
    waitForMenu();
    expectStartedWithShippedData("let go");
    // Both books had learned a row, so both are kept. The quizzes and the version file leave no
    // copy.
    EXPECT_THAT(badFiles(), ElementsAre("kivo.bin.bad", "kivo_b.bin.bad"));
    EXPECT_TRUE(holdsLearned(book + ".bad"));
}

TEST_F(ShippedDataTest, AnotherVersionIsInstalledWholeAndTheBooksAreKeptAside) {
    start();
    learn();
    quit();
    engine::files::write(dataPath("version"), "1.2");
    start();
    expectStartedWithShippedData("another version");
    for (const char* name : {"kivo.bin", "kivo_b.bin"}) {
        EXPECT_TRUE(engine::files::read(dataPath(name)) == shipped(name)) << name;
        EXPECT_TRUE(holdsLearned(dataPath(name) + ".bad")) << name;
    }
    EXPECT_THAT(badFiles(), ElementsAre("kivo.bin.bad", "kivo_b.bin.bad"));

    // A book that is as shipped holds nothing to keep.
    quit();
    // The books are now as shipped, so a second installation must add no copy, such as
    // kivo.bin.1.bad, to the two that already lie there.
    engine::files::write(dataPath("version"), "1.2");
    start();
    EXPECT_THAT(badFiles(), ElementsAre("kivo.bin.bad", "kivo_b.bin.bad"));
}

}  // namespace
