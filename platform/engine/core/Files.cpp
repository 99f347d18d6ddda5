#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <utility>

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

bool allowed(WriteStep step) {
    const std::scoped_lock lock(configuration().mutex);
    return !configuration().writeFault || !configuration().writeFault(step);
}

bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        if (!allowed(WriteStep::Write)) return false;
        const ssize_t written = ::write(file.get(), bytes.data(), std::min(bytes.size(), kChunkSize));
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// The folder of a file, which one writer holds at a time, whatever its thread or process.
class LockedFolder {
public:
    explicit LockedFolder(const std::filesystem::path& file)
        : _handle(::open((file.parent_path() / ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        while (::flock(_handle.get(), LOCK_EX) != 0 && errno == EINTR) {
        }
    }

    /// Makes a rename durable. Should it fail, a power cut can at worst bring the old file back.
    void sync() const { ::fsync(_handle.get()); }

private:
    Descriptor _handle;
};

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

std::optional<std::string> read(std::string_view name) {
    const Descriptor file(::open(resolve(name).c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) return std::nullopt;

    std::string bytes;
    if (struct stat status; ::fstat(file.get(), &status) == 0) {
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    }
    std::array<char, kChunkSize> chunk;
    while (const ssize_t count = ::read(file.get(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

bool write(const std::string& path, std::string_view bytes) {
    // The draft always has the same name, so that one which a killed process left is taken away here.
    const LockedFolder folder(path);
    const std::string draft = path + ".draft";
    remove(draft);
    constexpr int kAsNewFile = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    Descriptor file(allowed(WriteStep::Create) ? ::open(draft.c_str(), kAsNewFile, S_IRUSR | S_IWUSR) : -1);
    if (!file) return false;

    const bool replaced = writeAll(file, bytes) &&                                 //
                          allowed(WriteStep::Sync) && ::fsync(file.get()) == 0 &&  //
                          allowed(WriteStep::Close) && file.close() &&             //
                          allowed(WriteStep::Rename) && std::rename(draft.c_str(), path.c_str()) == 0;
    if (replaced) {
        folder.sync();
    } else {
        remove(draft);
    }
    return replaced;
}

bool remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool keepAsBad(const std::string& path) {
    return std::rename(path.c_str(), (path + ".bad").c_str()) == 0;
}

void setWriteFault(std::function<bool(WriteStep)> fails) {
    const std::scoped_lock lock(configuration().mutex);
    configuration().writeFault = std::move(fails);
}

}  // namespace engine::files
