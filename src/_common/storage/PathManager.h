#pragma once

#include <string>

#include "_common/Singleton.h"

/// Names the folders in which files are kept. Each path is absolute, ends with "/", and is created
/// on demand; `sub` is a folder inside it, such as "data/", or null.
class PathManager : public Singleton<PathManager> {
public:
    std::string getDocumentPath(const char* sub = nullptr) const;
    std::string getCachePath(const char* sub = nullptr) const;
    /// The folder of the save files.
    std::string getConfigPath() const;
    /// The external storage, or the internal one where the device has none.
    std::string getSDCardPath(const char* sub = nullptr) const;

    void setInternalPath(const std::string& path);
    void setSDCardPath(const std::string& path);

    static bool isExist(const std::string& path);
    /// Creates the folder and its missing parents, but none directly under the root.
    static bool createFolder(const std::string& path);
    /// Deletes the folder with all in it; a symbolic link is deleted, never followed. 0 on success, -1
    /// at the first failure.
    static int removeFolder(const std::string& path);

private:
    std::string externalFolder() const;

    std::string _strInternalPath;
    std::string _strSDCardPath;
};
