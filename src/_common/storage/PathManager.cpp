#include "_common/storage/PathManager.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "engine/core/Files.h"

namespace {

constexpr mode_t kFolderPermissions = 0777;

std::string withTrailingSlash(const std::string& path) {
    return path.empty() || path.back() == '/' ? path : path + '/';
}

/// A file, or anything else that is no folder, where one of the game's own folders belongs is kept as
/// "<name>.bad", so that the folder can be made: else every save or install there would fail unseen.
void clearTheWay(const std::string& folder) {
    const std::string own = engine::files::writableFolder();
    if (own.empty() || !folder.starts_with(own)) return;
    for (std::size_t slash = folder.find('/', own.size()); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        const std::string step = folder.substr(0, slash);
        std::error_code error;
        if (std::filesystem::is_directory(step, error)) continue;
        if (std::filesystem::exists(std::filesystem::symlink_status(step, error)))
            engine::files::keepAsBad(step);
        return;
    }
}

std::string ensureFolder(std::string folder, const char* sub) {
    if (sub) folder += sub;
    clearTheWay(folder);
    PathManager::createFolder(folder);
    return folder;
}

}  // namespace

std::string PathManager::getDocumentPath(const char* sub) const {
    return ensureFolder(engine::files::writableFolder() + "document/", sub);
}

std::string PathManager::getCachePath(const char* sub) const {
    return ensureFolder(engine::files::writableFolder() + "cache/", sub);
}

std::string PathManager::getConfigPath() const {
    return getDocumentPath("config/");
}

std::string PathManager::getSDCardPath(const char* sub) const {
    return ensureFolder(externalFolder(), sub);
}

void PathManager::setInternalPath(const std::string& path) {
    _strInternalPath = withTrailingSlash(path);
}

void PathManager::setSDCardPath(const std::string& path) {
    _strSDCardPath = withTrailingSlash(path);
}

bool PathManager::isExist(const std::string& path) {
    return engine::files::exists(path);
}

bool PathManager::createFolder(const std::string& path) {
    if (isExist(path)) return true;
    if (path.size() < 2) return false;
    const std::size_t slash = path.rfind('/', path.size() - 2);
    if (slash == std::string::npos || slash == 0) return false;
    if (!createFolder(path.substr(0, slash + 1))) return false;
    // Another thread may have just made it.
    return ::mkdir(path.c_str(), kFolderPermissions) == 0 || (errno == EEXIST && isExist(path));
}

int PathManager::removeFolder(const std::string& path) {
    // With a trailing slash the system would follow the folder itself, should it be a link.
    const std::filesystem::path folder = path.substr(0, path.find_last_not_of('/') + 1);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return -1;
    std::filesystem::remove_all(folder, error);
    return error ? -1 : 0;
}

std::string PathManager::externalFolder() const {
    const std::string external = _strSDCardPath.empty() ? "/mnt/sdcard/" : _strSDCardPath;
    if (isExist(external)) return external;
    return isExist("/sdcard/") ? "/sdcard/" : _strInternalPath;
}
