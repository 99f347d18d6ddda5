#include "engine/core/ZipArchive.h"

#include <zip.h>

#include <array>

#include "engine/core/Files.h"
#include "engine/core/Handle.h"

namespace engine {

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

}  // namespace engine
