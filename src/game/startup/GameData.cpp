#include "game/startup/GameData.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "_common/storage/PathManager.h"
#include "_common/text/StrUtil.h"
#include "board_ai/books/kivoBestDB.h"
#include "board_ai/books/kivoNewDB.h"
#include "board_ai/books/kivoQuizDB.h"
#include "engine/core/Files.h"
#include "engine/core/ZipArchive.h"
#include "game/GameManager.h"
#include "game/data/moreDataMgr.h"

namespace {

constexpr const char* kArchive = "data/data.zip";
constexpr const char* kExpectedVersion = "1.3";
constexpr const char* kVersionFile = "version";
constexpr const char* kQuizFile = "quiz.bin";
/// In the order of installation. The version comes last, for it vouches for the others.
constexpr std::array kFiles{"kivo.bin", "kivo_b.bin", kQuizFile, kVersionFile};
constexpr std::size_t kVersionIndex = kFiles.size() - 1;
constexpr std::size_t kQuizIndex = kVersionIndex - 1;
/// The books come first: the databases that play writes to.
constexpr std::size_t kBookCount = 2;

/// A version is a few numbers; a longer file is none.
constexpr off_t kVersionLimit = 64;
/// Play extends the books, but never this far: a larger database is damaged, and is not read at all.
constexpr off_t kDatabaseLimit = off_t{256} << 20;
/// Where a database keeps the number of the last write, which is the same in the file and in the archive
/// until the game has written to the file.
constexpr std::size_t kWriteCounterAt = 24;
constexpr std::size_t kWriteCounterEnd = kWriteCounterAt + 4;

/// What the start finds in the place of a file.
enum class Found {
    Missing,
    Damaged,
    Shipped,  ///< The file as the archive holds it, or for the version, the one that this build expects.
    Changed,  ///< Whole, but not what was shipped: a book that play has extended, or older data.
    InUse,    ///< Locked by a connection that is writing it, so that nothing can be told of it now.
};

/// Whether the file is to be installed from the archive, the files that are whole staying as they are.
bool isWanting(Found found) {
    return found == Found::Missing || found == Found::Damaged;
}

std::string dataFolder() {
    return PathManager::getInstance()->getDocumentPath("data/");
}

std::optional<struct stat> statusOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return status;
}

/// Whether anything is there, even a link that leads nowhere.
bool isPresent(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

/// The text of a version file, or nothing when it cannot be one.
std::optional<std::string> readVersionFile(const std::string& path) {
    const std::optional<struct stat> status = statusOf(path);
    if (!status || !S_ISREG(status->st_mode) || status->st_size > kVersionLimit) return std::nullopt;
    return engine::files::read(path);
}

std::string installedVersion() {
    return readVersionFile(dataFolder() + kVersionFile).value_or("");
}

bool isVersionNumber(const std::string& text) {
    bool afterDigit = false;
    for (const char character : text) {
        if (character == '.' && !afterDigit) return false;
        afterDigit = character >= '0' && character <= '9';
        if (!afterDigit && character != '.') return false;
    }
    return afterDigit;
}

Found inspectVersion(const std::string& path) {
    if (!isPresent(path)) return Found::Missing;
    const std::optional<std::string> text = readVersionFile(path);
    if (!text) return Found::Damaged;
    const std::string version = StrUtil::Trim(*text);
    if (version == kExpectedVersion) return Found::Shipped;
    return isVersionNumber(version) ? Found::Changed : Found::Damaged;
}

DataFile& databaseOf(std::size_t index) {
    const std::array<DataFile*, kVersionIndex> databases{kivoNewDB::getInstance(), kivoBestDB::getInstance(),
                                                         kivoQuizDB::getInstance()};
    return *databases.at(index);
}

std::string journalOf(const std::string& path) {
    return path + "-journal";
}

/// Which databases were replaced.
using Replaced = std::array<bool, kVersionIndex>;

/// A look at each database, which holds its read lock until the data check is over.
using Looks = std::array<std::optional<DataFile::Look>, kVersionIndex>;

DataFile::Look& lookAt(Looks& looks, std::size_t index) {
    if (!looks.at(index)) looks.at(index).emplace(dataFolder() + kFiles[index]);
    return *looks.at(index);
}

/// Whether a regular file is there, within the size that a database may reach.
bool isDatabaseSized(const std::string& path) {
    const std::optional<struct stat> status = statusOf(path);
    return status && S_ISREG(status->st_mode) && status->st_size <= kDatabaseLimit;
}

/// Whether the database is the archive's to the byte, read through the look's own connection.
bool isShipped(const engine::ZipArchive& archive, const char* name, const DataFile::Look& look) {
    const std::optional<std::int64_t> size = look.size();
    return size && archive.isCopyOf(name, *size, [&](std::int64_t offset, std::size_t count) {
        return look.read(offset, count);
    });
}

/// Whether the game has never written to the database file since it was installed.
bool isUnwritten(const engine::ZipArchive& archive, const char* name, const DataFile::Look& look) {
    const std::string shipped = archive.readStart(name, kWriteCounterEnd).value_or("");
    const std::string installed = look.read(0, kWriteCounterEnd).value_or("");
    return shipped.size() == kWriteCounterEnd && installed.size() == kWriteCounterEnd &&
           shipped.substr(kWriteCounterAt) == installed.substr(kWriteCounterAt);
}

/// A database of this version that the game never wrote to must be the archive's to the byte. One that it
/// wrote to, a book that play extended, can only be checked for its structure. Every byte is read through
/// the look, under its read lock: a book that the search or another program is committing to is left alone
/// until the next check, and no other descriptor of the file is opened, whose closing would end the locks
/// of every connection of the process to it.
Found inspectDatabase(const engine::ZipArchive& archive, std::size_t index, Looks& looks) {
    const char* const name = kFiles[index];
    const std::string path = dataFolder() + name;
    if (!isPresent(path)) return Found::Missing;
    if (!isDatabaseSized(path)) return Found::Damaged;

    const DataFile::Look& look = lookAt(looks, index);
    if (look.isBusy()) return Found::InUse;
    if (isShipped(archive, name, look)) return Found::Shipped;
    if (isUnwritten(archive, name, look)) return Found::Damaged;
    return look.isWhole(databaseOf(index)) ? Found::Changed : Found::Damaged;
}

/// A damaged database is replaced only while no one writes it: a journal that a writer is filling is never
/// moved aside. One that a writer holds is looked at again at the next check.
Found unlessWritten(Found found, std::size_t index, Looks& looks) {
    if (found != Found::Damaged || !looks.at(index) || !looks.at(index)->isReading()) return found;
    return looks.at(index)->keepWritersOut() ? found : Found::InUse;
}

/// Whether the file is kept under a bad name already, as it is when the start that kept it was interrupted
/// before its replacement was whole.
bool isKeptAlready(const std::string& path, const struct stat& status) {
    struct stat kept {};
    for (int number = 0; ::lstat(engine::files::badName(path, number).c_str(), &kept) == 0; ++number) {
        if (kept.st_dev == status.st_dev && kept.st_ino == status.st_ino) return true;
    }
    return false;
}

/// Keeps a damaged file, and a database's journal, which would be played back onto its replacement, under
/// a free ".bad" name. A regular file stays in its place until its replacement is whole, so that an
/// interruption finds it damaged again.
void keepDamaged(const std::string& path) {
    if (isPresent(journalOf(path))) engine::files::keepAside(journalOf(path));
    const std::optional<struct stat> status = statusOf(path);
    if (status && S_ISREG(status->st_mode) && isKeptAlready(path, *status)) return;
    if (!status || !S_ISREG(status->st_mode) ||
        ::link(path.c_str(), engine::files::freeBadName(path).c_str()) != 0) {
        engine::files::keepAside(path);
    }
}

/// Whether anything but a regular file is at the path, a link included, without opening it.
bool isOtherThanRegular(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

/// Keeps aside whatever is at a database's journal name that is not a regular file. It can be no writer's
/// journal: SQLite writes its journals as regular files, and none through a link. Yet it keeps the database
/// from being read (a folder) or written (a link), or has its first read wait for ever (a FIFO, which SQLite
/// opens to see whether it holds a write to undo). The database itself is whole, and stays in use.
void keepOddJournals() {
    for (std::size_t index = 0; index < kVersionIndex; ++index) {
        const std::string journal = journalOf(dataFolder() + kFiles[index]);
        if (isOtherThanRegular(journal)) engine::files::keepAside(journal);
    }
}

bool installFile(const engine::ZipArchive& archive, const char* name) {
    const std::optional<std::string> bytes = archive.read(name);
    return bytes && engine::files::write(dataFolder() + name, *bytes);
}

void unpack(const engine::ZipArchive& archive) {
    for (const char* name : kFiles) {
        if (!installFile(archive, name)) return;
    }
}

/// Empties the data folder, but for the damaged files kept there.
void clearDataFolder() {
    std::error_code error;
    std::vector<std::filesystem::path> doomed;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder(), error)) {
        if (entry.path().extension() != ".bad") doomed.push_back(entry.path());
    }
    for (const std::filesystem::path& path : doomed) std::filesystem::remove_all(path, error);
}

/// Opens the replaced databases anew, as those that were open would go on with the old files. The others
/// are left open, with what a writer has yet to commit to them.
void reopenDatabases(const Replaced& replaced) {
    for (std::size_t index = 0; index < kVersionIndex; ++index) {
        if (replaced.at(index)) databaseOf(index).init();
    }
    gameManager().readQuizMaxNo();
}

/// Whether the book holds no row at all, as when it was made anew where no installation could write it.
/// Asked through a connection of its own, which SQLite lets end beside the look's locks.
bool holdsNoRow(const DataFile::Look& look, std::size_t index) {
    if (look.size() == std::optional<std::int64_t>(0)) return true;
    dbBaseClass book;
    if (!book.openExisting((dataFolder() + kFiles[index]).c_str())) return false;
    dbStatement row = book.query(index == 0 ? "select 1 from KIVO limit 1" : "select 1 from KIVO_B limit 1");
    return !row.next() && !row.failed();
}

/// Keeps each book that play may have taught, with its journal, aside before the whole set is installed: only
/// a book that is the archive's to the byte, or that holds no row, holds nothing that would be lost. False
/// when a writer holds a book, which is then left alone until the next check.
bool keepBooks(const engine::ZipArchive& archive, Looks& looks) {
    std::array<bool, kBookCount> kept{};
    for (std::size_t index = 0; index < kBookCount; ++index) {
        const std::string path = dataFolder() + kFiles[index];
        kept.at(index) = isPresent(path) || isPresent(journalOf(path));
        // What is too large or not a regular file is never opened: a FIFO would keep the look waiting.
        if (!isDatabaseSized(path)) continue;
        DataFile::Look& look = lookAt(looks, index);
        if (look.isBusy() || (look.isReading() && !look.keepWritersOut())) return false;
        kept.at(index) = (!isShipped(archive, kFiles[index], look) && !holdsNoRow(look, index)) ||
                         isPresent(journalOf(path));
    }
    for (std::size_t index = 0; index < kBookCount; ++index) {
        if (kept.at(index)) keepDamaged(dataFolder() + kFiles[index]);
    }
    return true;
}

void installAll(const engine::ZipArchive& archive, Looks& looks) {
    if (!keepBooks(archive, looks)) return;
    moreDataMgr::getInstance()->clearSendedData();
    engine::files::remove(dataFolder() + kVersionFile);
    clearDataFolder();
    unpack(archive);
    reopenDatabases({true, true, true});
}

/// Looks at the databases, each under its read lock, and installs those that are missing, and those that are
/// damaged while no one writes them. Nothing when the whole set is to be installed again: it is of another
/// version, or nothing vouches for its version.
std::optional<Replaced> replaceDamaged(const engine::ZipArchive& archive,
                                       std::array<Found, kFiles.size()>& found, Looks& looks) {
    // While another program writes the quizzes they tell nothing, and the set waits for the next check.
    if (isWanting(found[kVersionIndex]) && lookAt(looks, kQuizIndex).isBusy()) {
        found.fill(Found::InUse);
        return Replaced{};
    }
    // The quizzes are never written to, and tell the version when its own file is missing or damaged.
    const bool ofThisVersion =
        found[kVersionIndex] == Found::Shipped ||
        (isWanting(found[kVersionIndex]) && isShipped(archive, kQuizFile, lookAt(looks, kQuizIndex)));
    // Data of another version is replaced whole, whatever its state.
    if (!ofThisVersion) return std::nullopt;

    for (std::size_t index = 0; index < kVersionIndex; ++index)
        found[index] = unlessWritten(inspectDatabase(archive, index, looks), index, looks);
    for (std::size_t index = 0; index < kVersionIndex; ++index) {
        const std::string path = dataFolder() + kFiles[index];
        if (found[index] == Found::Damaged) keepDamaged(path);
        // A journal left of a file that is gone would be played back onto its replacement.
        if (found[index] == Found::Missing && isPresent(journalOf(path)))
            engine::files::keepAside(journalOf(path));
    }

    // Only what is missing or damaged is installed: the others hold what play has added to them. A database
    // whose installation failed is not opened again, which would make it anew, empty, in its place.
    Replaced replaced{};
    for (std::size_t index = 0; index < kFiles.size(); ++index) {
        if (!isWanting(found[index])) continue;
        if (!installFile(archive, kFiles[index])) break;
        if (index < kVersionIndex) replaced.at(index) = true;
    }
    return replaced;
}

}  // namespace

bool GameData::isCurrent() {
    // An empty file would be taken for an empty database, and given tables, by the first to open it.
    const auto isInstalled = [](const char* name) {
        const std::optional<struct stat> status = statusOf(dataFolder() + name);
        return status && S_ISREG(status->st_mode) && status->st_size > 0;
    };
    // Nor are they while something odd is at a journal's name: the quizzes, which the start reads before the
    // check keeps it aside, would wait for ever beside a FIFO.
    const auto hasOddJournal = [](const char* name) {
        return isOtherThanRegular(journalOf(dataFolder() + name));
    };
    return std::ranges::all_of(kFiles, isInstalled) &&
           StrUtil::Trim(installedVersion()) == kExpectedVersion &&
           std::ranges::none_of(kFiles.begin(), kFiles.begin() + kVersionIndex, hasOddJournal);
}

void GameData::installIfNeeded() {
    const engine::ZipArchive archive(kArchive);
    keepOddJournals();
    std::array<Found, kFiles.size()> found{};
    found[kVersionIndex] = inspectVersion(dataFolder() + kVersionFile);
    if (found[kVersionIndex] == Found::Damaged) keepDamaged(dataFolder() + kVersionFile);
    Looks looks;
    const std::optional<Replaced> replaced = replaceDamaged(archive, found, looks);
    if (!replaced) return installAll(archive, looks);
    if (std::ranges::any_of(found, isWanting)) {
        reopenDatabases(*replaced);
    } else if (!gameManager().hasQuizMaxNo()) {
        gameManager().readQuizMaxNo();
    }
}

void GameData::readVersion() {
    if (std::string version = installedVersion(); !version.empty()) {
        gameManager()._strDataVersion = std::move(version);
    }
}
