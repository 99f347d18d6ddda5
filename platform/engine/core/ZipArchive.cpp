#include "engine/core/ZipArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstdint>

#include "engine/core/Files.h"
#include "engine/core/Handle.h"

namespace engine {
namespace {

constexpr std::size_t kZipChunk = 64 * 1024;

/// Closes a file descriptor when it goes.
class OpenFile {
public:
    explicit OpenFile(const std::string& path) : _descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (_descriptor >= 0) ::close(_descriptor);
    }

    int get() const { return _descriptor; }

private:
    int _descriptor;
};

bool isRegularFileOfSize(const std::string& path, std::uint64_t size) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           static_cast<std::uint64_t>(status.st_size) == size;
}

/// The CRC-32 of a whole file, as zip records it; nothing when it cannot be read.
std::optional<std::uint32_t> checksumOf(const std::string& path) {
    const OpenFile file(path);
    if (file.get() < 0) return std::nullopt;
    uLong crc = crc32(0, nullptr, 0);
    std::array<Bytef, kZipChunk> chunk;
    for (;;) {
        const ssize_t count = ::read(file.get(), chunk.data(), chunk.size());
        if (count == 0) return static_cast<std::uint32_t>(crc);
        if (count > 0) {
            crc = crc32(crc, chunk.data(), static_cast<uInt>(count));
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

}  // namespace

ZipArchive::ZipArchive(std::string_view fileName)
    : _archive(zip_open(files::resolve(fileName).c_str(), ZIP_RDONLY, nullptr), zip_discard) {}

std::optional<std::string> ZipArchive::read(const std::string& member) const {
    if (!isOpen()) return std::nullopt;
    const Handle<zip_file_t, zip_fclose> file(zip_fopen(_archive.get(), member.c_str(), 0));
    if (!file) return std::nullopt;

    // Read to the end instead of trusting the recorded size: only then is the checksum compared.
    std::string bytes;
    std::array<char, 16 * 1024> chunk;
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (count < 0) return std::nullopt;
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

std::optional<std::string> ZipArchive::readStart(const std::string& member, std::size_t count) const {
    if (!isOpen()) return std::nullopt;
    const Handle<zip_file_t, zip_fclose> file(zip_fopen(_archive.get(), member.c_str(), 0));
    if (!file) return std::nullopt;
    std::string bytes(count, '\0');
    const zip_int64_t read = zip_fread(file.get(), bytes.data(), count);
    if (read < 0) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(read));
    return bytes;
}

bool ZipArchive::isCopyOf(const std::string& member, const std::string& path) const {
    zip_stat_t recorded;
    zip_stat_init(&recorded);
    constexpr zip_uint64_t kNeeded = ZIP_STAT_SIZE | ZIP_STAT_CRC;
    if (!isOpen() || zip_stat(_archive.get(), member.c_str(), 0, &recorded) != 0 ||
        (recorded.valid & kNeeded) != kNeeded) {
        return false;
    }
    // The size first: it rules out most damage, and a file far too large, without reading anything.
    return isRegularFileOfSize(path, recorded.size) && checksumOf(path) == recorded.crc;
}

}  // namespace engine
