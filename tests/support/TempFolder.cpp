/*
 * Makes a uniquely named temporary folder and handles the files in it by relative name.
 */
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Files.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() : _path(fs::temp_directory_path() / "kivo-test-XXXXXX") {
    // mkdtemp() writes the real name over the six X's, which must be the last characters, so the
    // slash is added afterwards.
    if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), _path);
    _path += '/';
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = path(name);
    fs::create_directories(file.parent_path());
    // The stream is closed at the end of this statement, before the caller gets the path.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TempFolder::read(std::string_view name) const {
    return engine::files::read(path(name)).value_or("");
}

std::vector<std::string> TempFolder::list(std::string_view folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path(folder))) names.push_back(entry.path().filename());
    // The file system promises no order.
    std::ranges::sort(names);
    return names;
}
