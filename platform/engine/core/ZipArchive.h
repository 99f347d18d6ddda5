#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct zip;

namespace engine {

/// A zip file opened for reading.
class ZipArchive {
public:
    /// Opens the archive of that resource name or path. A missing or damaged one has no members.
    explicit ZipArchive(std::string_view fileName);

    bool isOpen() const { return _archive != nullptr; }

    /// The unpacked bytes of a member; nothing when it is missing or fails its checksum.
    std::optional<std::string> read(const std::string& member) const;
    /// Up to `count` unpacked bytes from the start of a member, which are not checked.
    std::optional<std::string> readStart(const std::string& member, std::size_t count) const;

    /// Reads `count` bytes of a file from `offset`, or gives nothing.
    using FileReader = std::function<std::optional<std::string>(std::int64_t offset, std::size_t count)>;

    /// Whether a file of `size` bytes, which `read` reads, holds what a member holds, by the size and
    /// checksum that the archive records for the member. It costs one reading of the file, and no unpacking.
    /// False when the member is missing or the file cannot be read. The caller reads the file, so that it
    /// can read one that another part of the process holds open, through that holder.
    bool isCopyOf(const std::string& member, std::int64_t size, const FileReader& read) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> _archive;
};

}  // namespace engine
