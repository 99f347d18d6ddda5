#pragma once

#include <span>
#include <string>

#include "lab/quiz/Quiz.h"

namespace lab {

/// Writes the game's data archive: the quizzes, their lines in the two books, and the version. The same
/// quizzes give the same bytes. Throws a std::runtime_error, and then leaves an older archive as it was.
void writeArchive(const std::string& path, std::span<const Quiz> quizzes);

/// A temporary folder for the three databases. The quiz database is the folder's for as long as it lives.
class DataFolder {
public:
    /// With no quizzes and no books yet.
    DataFolder();
    /// With those of an archive. Throws a std::runtime_error when it is incomplete or of another version.
    explicit DataFolder(const std::string& archive);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Ends with "/".
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace lab
