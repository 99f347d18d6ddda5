#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "lab/quiz/Quiz.h"

namespace lab {

/// Writes the game's data archive: the quizzes, their lines in the two books, and the version. The same
/// quizzes give the same bytes. The archive's comment holds the search signature of the engine that made it,
/// which the game never reads. Throws a std::runtime_error, and then leaves an older archive as it was.
void writeArchive(const std::string& path, std::span<const Quiz> quizzes, std::int64_t signature);

/// The search signature that an archive's comment holds; none when it holds none. Throws a
/// std::runtime_error when the archive cannot be read.
std::optional<std::int64_t> readArchiveSignature(const std::string& path);

/// Throws a std::runtime_error when an archive could not be written to the path, so that a long run that
/// would end in that failure never starts.
void requireWritable(const std::string& path);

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
