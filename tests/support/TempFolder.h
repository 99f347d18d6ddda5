#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A new, empty folder, deleted with all in it when this object goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// The folder, ending with "/", followed by `name`.
    std::string path(std::string_view name = {}) const { return _path + std::string(name); }

    /// Writes a file, making the folders in its name, and answers its path.
    std::string write(std::string_view name, std::string_view bytes) const;
    /// The bytes of a file; empty when it is missing.
    std::string read(std::string_view name) const;
    /// The sorted names in the folder, or in one inside it.
    std::vector<std::string> list(std::string_view folder = {}) const;

private:
    std::string _path;
};
