#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace engine::files {
namespace {

constexpr std::size_t kChunkSize = 16 * 1024;

struct Configuration {
    std::mutex mutex;
    std::vector<std::string> resourceFolders;
    std::string writableFolder;
    std::function<bool(WriteStep)> writeFault;
};

/// Never destroyed: worker threads may still use files while the process exits.
Configuration& configuration() {
    static auto* const instance = new Configuration;
    return *instance;
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    explicit operator bool() const { return _descriptor >= 0; }
    int get() const { return _descriptor; }
    bool close() { return *this && ::close(std::exchange(_descriptor, -1)) == 0; }

private:
    int _descriptor;
};

std::string asFolder(const std::string& path) {
    std::error_code ignored;
    return (std::filesystem::absolute(path, ignored) / "").string();
}

bool isPresent(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

/// A folder, a FIFO, a device or a socket, which a rename cannot or should not replace unseen.
bool isOtherThanFileOrLink(const std::string& path) {
    struct stat entry;
    return ::lstat(path.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode) && !S_ISLNK(entry.st_mode);
}

bool allowed(WriteStep step) {
    const std::scoped_lock lock(configuration().mutex);
    return !configuration().writeFault || !configuration().writeFault(step);
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        if (!allowed(WriteStep::Write)) return false;
        const ssize_t written = ::write(file, bytes.data(), std::min(bytes.size(), kChunkSize));
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// How long a writer waits for another program's lock on a folder.
constexpr auto kFolderWait = std::chrono::milliseconds(500);
constexpr auto kFolderPoll = std::chrono::milliseconds(2);

/// What identifies a folder, however its path is spelled.
struct FolderKey {
    dev_t device;
    ino_t inode;
    auto operator<=>(const FolderKey&) const = default;
};

/// The folders that one of this process's writers has, and those that a writer found locked for longer by
/// another program and that no writer has locked since. No writer waits for the latter again until one has
/// locked it, and each is told once.
struct Folders {
    std::mutex mutex;
    std::condition_variable released;
    std::set<FolderKey> taken;
    std::set<FolderKey> heldElsewhere;
};

Folders& folders() {
    static auto* const instance = new Folders;
    return *instance;
}

/// The folder of a file, which one of the process's writers has at a time, however long it takes, and which
/// is locked against other programs as well. A folder that another program keeps locked is written without
/// that lock once a bounded wait is over, with a line in the log.
class LockedFolder {
public:
    explicit LockedFolder(const std::filesystem::path& file)
        : _handle(::open((file.parent_path() / ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        struct stat status;
        if (!_handle || ::fstat(_handle.get(), &status) != 0) return;
        _key = FolderKey{status.st_dev, status.st_ino};
        take();
        // The process's other writers are kept out, so the lock can now be held only by another program.
        const auto deadline =
            std::chrono::steady_clock::now() + (isHeldElsewhere() ? kFolderPoll : kFolderWait);
        while (!tryLock()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                markHeldElsewhere(file.parent_path().string());
                return;
            }
            std::this_thread::sleep_for(kFolderPoll);
        }
        _locked = true;
        markFree();
    }

    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

    ~LockedFolder() {
        // The lock goes first, so that the next of the process's writers finds it free.
        _handle.close();
        if (_key) release();
    }

    /// Whether this writer has the folder's lock, or the folder's file system has no such locks. False once
    /// the wait for another program's lock was over, and when the folder could not be opened.
    bool isLocked() const { return _locked; }

private:
    bool tryLock() const {
        int locked = 0;
        while ((locked = ::flock(_handle.get(), LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
        return locked == 0 || errno != EWOULDBLOCK;
    }

    void take() {
        std::unique_lock lock(folders().mutex);
        folders().released.wait(lock, [&] { return !folders().taken.contains(*_key); });
        folders().taken.insert(*_key);
    }

    void release() {
        {
            const std::scoped_lock lock(folders().mutex);
            folders().taken.erase(*_key);
        }
        folders().released.notify_all();
    }

    bool isHeldElsewhere() const {
        const std::scoped_lock lock(folders().mutex);
        return folders().heldElsewhere.contains(*_key);
    }

    void markHeldElsewhere(const std::string& folder) const {
        const std::scoped_lock lock(folders().mutex);
        if (!folders().heldElsewhere.insert(*_key).second) return;
        log(LogLevel::Warning, "files",
            "another program holds the lock on " + folder + ": its files are written without waiting for it");
    }

    void markFree() const {
        const std::scoped_lock lock(folders().mutex);
        folders().heldElsewhere.erase(*_key);
    }

    Descriptor _handle;
    std::optional<FolderKey> _key;
    bool _locked = false;
};

/// Makes a rename durable. Should it fail, a power cut can at worst bring the old file back.
void syncFolderOf(const std::filesystem::path& file) {
    const Descriptor folder(::open((file.parent_path() / ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) ::fsync(folder.get());
}

}  // namespace

void setResourceFolders(std::vector<std::string> folders) {
    for (std::string& folder : folders) folder = asFolder(folder);
    const std::scoped_lock lock(configuration().mutex);
    configuration().resourceFolders = std::move(folders);
}

std::vector<std::string> resourceFolders() {
    const std::scoped_lock lock(configuration().mutex);
    return configuration().resourceFolders;
}

void setWritableFolder(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::scoped_lock lock(configuration().mutex);
    configuration().writableFolder = folder.empty() ? folder : asFolder(folder);
}

std::string writableFolder() {
    const std::scoped_lock lock(configuration().mutex);
    return configuration().writableFolder;
}

std::string resolve(std::string_view name) {
    if (name.empty()) return {};
    const std::string path(name);
    if (path.front() == '/') return isPresent(path) ? path : std::string();
    for (const std::string& folder : resourceFolders()) {
        if (isPresent(folder + path)) return folder + path;
    }
    return {};
}

bool exists(std::string_view name) {
    return !resolve(name).empty();
}

std::optional<std::string> read(std::string_view name, std::size_t limit) {
    OwnFile file = readOwn(resolve(name), limit);
    if (file.found != Found::Bytes) return std::nullopt;
    return std::move(file.bytes);
}

OwnFile readOwn(const std::string& path, std::size_t limit) {
    if (struct stat entry; path.empty() || ::lstat(path.c_str(), &entry) != 0) {
        return {errno == ENOENT || errno == ENOTDIR || path.empty() ? Found::Nothing : Found::Damage};
    }
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status;
    if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > limit) {
        return {Found::Damage};
    }

    OwnFile own{Found::Bytes};
    own.bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, kChunkSize> chunk;
    while (const ssize_t count = ::read(file.get(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) return {Found::Damage};
        if (count <= 0) continue;
        // A file that grows while it is read is held to the same limit.
        if (own.bytes.size() + static_cast<std::size_t>(count) > limit) return {Found::Damage};
        own.bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return own;
}

bool write(const std::string& path, std::string_view bytes) {
    const LockedFolder folder(path);
    if (isOtherThanFileOrLink(path)) keepAsBad(path);
    // Under the lock the draft has the same name for every writer, so that one which a killed process left is
    // taken away here. Without it, that name may be another program's draft in the making.
    Draft draft = folder.isLocked() ? Draft(path, "") : Draft(path, Draft::OfItsOwnName{});
    return draft.append(bytes) && draft.commitInHeldFolder();
}

Draft::Draft(std::string path, const std::string& tag)
    : _path(std::move(path)), _draft(_path + ".draft" + tag), _descriptor(-1) {
    remove(_draft);
    constexpr int kAsNewFile = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    if (allowed(WriteStep::Create)) _descriptor = ::open(_draft.c_str(), kAsNewFile, S_IRUSR | S_IWUSR);
}

Draft::Draft(std::string path, OfItsOwnName)
    : _path(std::move(path)), _draft(_path + ".draft-XXXXXX"), _descriptor(-1) {
    if (allowed(WriteStep::Create)) _descriptor = ::mkostemp(_draft.data(), O_CLOEXEC);
    // Without a draft of its own, this writer has nothing to remove.
    if (_descriptor < 0) _draft.clear();
}

Draft::~Draft() {
    if (_descriptor >= 0) {
        ::close(_descriptor);
        remove(_draft);
    }
}

bool Draft::append(std::string_view bytes) {
    if (_descriptor >= 0 && writeAll(_descriptor, bytes)) return true;
    if (_descriptor >= 0) ::close(std::exchange(_descriptor, -1));
    remove(_draft);
    return false;
}

bool Draft::commit() {
    const LockedFolder folder(_path);
    return commitInHeldFolder();
}

bool Draft::commitInHeldFolder() {
    if (_descriptor < 0) return false;
    const int file = std::exchange(_descriptor, -1);
    const bool synced = allowed(WriteStep::Sync) && ::fsync(file) == 0;
    const bool closed = ::close(file) == 0 && synced;
    const bool replaced = closed && allowed(WriteStep::Close) && allowed(WriteStep::Rename) &&
                          std::rename(_draft.c_str(), _path.c_str()) == 0;
    if (replaced) {
        syncFolderOf(_path);
    } else {
        remove(_draft);
    }
    return replaced;
}

bool append(const std::string& path, std::string_view bytes) {
    const LockedFolder folder(path);
    if (struct stat entry; ::lstat(path.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode)) keepAsBad(path);
    // O_NOFOLLOW and O_NONBLOCK for what may take the file's place meanwhile; fstat then turns it away.
    constexpr int kToTheEnd = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const Descriptor file(allowed(WriteStep::Create) ? ::open(path.c_str(), kToTheEnd, S_IRUSR | S_IWUSR)
                                                     : -1);
    struct stat status;
    return file && ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) &&
           writeAll(file.get(), bytes);
}

bool remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool keepAsBad(const std::string& path) {
    return std::rename(path.c_str(), (path + ".bad").c_str()) == 0;
}

std::string badName(const std::string& path, int number) {
    return number == 0 ? path + ".bad" : path + "." + std::to_string(number) + ".bad";
}

std::string freeBadName(const std::string& path) {
    int number = 0;
    for (struct stat entry; ::lstat(badName(path, number).c_str(), &entry) == 0;) ++number;
    return badName(path, number);
}

bool keepAside(const std::string& path) {
    return std::rename(path.c_str(), freeBadName(path).c_str()) == 0;
}

FolderHold::FolderHold(const std::string& folder) {
    const std::string path = asFolder(folder) + std::string(kFileName);
    // O_NOFOLLOW and O_NONBLOCK so that a link, a FIFO or a device at the name is neither followed nor waited
    // on; it is kept aside, and the file made, at the second try.
    constexpr int kLockFile = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    for (int attempt = 0; attempt < 2 && _descriptor < 0; ++attempt) {
        if (attempt > 0) keepAsBad(path);
        const int file = ::open(path.c_str(), kLockFile, S_IRUSR | S_IWUSR);
        struct stat status;
        if (file >= 0 && ::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
            _descriptor = file;
        } else if (file >= 0) {
            ::close(file);
        }
    }
    if (_descriptor < 0) return;
    int locked = 0;
    while ((locked = ::flock(_descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    _takenElsewhere = locked != 0 && errno == EWOULDBLOCK;
}

FolderHold::~FolderHold() {
    if (_descriptor >= 0) ::close(_descriptor);
}

void setWriteFault(std::function<bool(WriteStep)> fails) {
    const std::scoped_lock lock(configuration().mutex);
    configuration().writeFault = std::move(fails);
}

}  // namespace engine::files
