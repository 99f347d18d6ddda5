#pragma once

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

private:
    std::unique_ptr<zip, void (*)(zip*)> _archive;
};

}  // namespace engine
