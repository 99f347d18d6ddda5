#include "engine/core/ZipArchive.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/Files.h"
#include "engine/core/Handle.h"

namespace engine {
namespace {

constexpr std::size_t kZipChunk = 64 * 1024;

/// The CRC-32 of a whole file, as zip records it; nothing when it cannot be read.
std::optional<std::uint32_t> checksumOf(std::int64_t size, const ZipArchive::FileReader& read) {
    uLong crc = crc32(0, nullptr, 0);
    for (std::int64_t offset = 0; offset < size;) {
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(kZipChunk, size - offset));
        const std::optional<std::string> chunk = read(offset, count);
        if (!chunk || chunk->size() != count) return std::nullopt;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(chunk->data()), static_cast<uInt>(count));
        offset += static_cast<std::int64_t>(count);
    }
    return static_cast<std::uint32_t>(crc);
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

bool ZipArchive::isCopyOf(const std::string& member, std::int64_t size, const FileReader& read) const {
    zip_stat_t recorded;
    zip_stat_init(&recorded);
    constexpr zip_uint64_t kNeeded = ZIP_STAT_SIZE | ZIP_STAT_CRC;
    if (!isOpen() || zip_stat(_archive.get(), member.c_str(), 0, &recorded) != 0 ||
        (recorded.valid & kNeeded) != kNeeded) {
        return false;
    }
    // The size first: it rules out most damage, and a file far too large, without reading anything.
    return size >= 0 && static_cast<std::uint64_t>(size) == recorded.size &&
           checksumOf(size, read) == recorded.crc;
}

}  // namespace engine
