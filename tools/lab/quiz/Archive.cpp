/*
 * Packs quizzes, their book moves and a version into a zip archive, and unpacks such an archive
 * for use. Both ways go through a DataFolder, a temporary folder to which it points the one
 * kivoQuizDB instance, so two of them alive at once would compete for that database. Writing fills
 * the folder and then zips it; reading unpacks into it and opens the database again.
 * readArchiveSignature needs only the archive's comment and unpacks nothing.
 */
#include "lab/quiz/Archive.h"

#include <unistd.h>
#include <zip.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/ZipArchive.h"
#include "lab/quiz/Table.h"

namespace lab {
namespace {

constexpr const char* kVersion = "1.3";
constexpr const char* kVersionFile = "version";
constexpr const char* kQuizFile = "quiz.bin";
// Both the writer and the unpacking constructor walk this list, so a name added here is also
// demanded of each archive that is opened.
constexpr const char* kMembers[] = {kVersionFile, "kivo.bin", "kivo_b.bin", kQuizFile};
/// The archive's comment: this, then the signature in decimal.
constexpr std::string_view kSignatureLabel = "search signature ";

void require(bool holds, const std::string& failure) {
    if (!holds) throw std::runtime_error(failure);
}

// The quiz rows are committed as one transaction, and the book moves of all quizzes are gathered
// and written in one call after it.
void writeDatabases(const DataFolder& folder, std::span<const Quiz> quizzes) {
    std::vector<BookMove> moves;
    dbTransaction transaction(*kivoQuizDB::getInstance());
    for (const Quiz& quiz : quizzes) {
        require(kivoQuizDB::getInstance()->insertQuizData(quiz.type, quiz.data), "cannot store a quiz");
        moves.insert(moves.end(), quiz.bookMoves().begin(), quiz.bookMoves().end());
    }
    require(transaction.commit(), "cannot store the quizzes");
    Table(folder.path()).writeToBooks(moves);
}

/// Adds a file without its time and permissions, which would differ from run to run.
bool addMember(zip_t* archive, const std::string& folder, const char* name) {
    // A DOS date holds the day in bits 0 to 4, the month in bits 5 to 8 and the years since 1980
    // above them, so 1 << 5 | 1 is month 1, day 1, year 0.
    constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;
    // The upper 16 bits of the external attributes hold the Unix mode, here a regular file with
    // permissions 644.
    constexpr zip_uint32_t kPlainFile = 0100644u << 16;

    zip_source_t* source = zip_source_file(archive, (folder + name).c_str(), 0, -1);
    const zip_int64_t index = source ? zip_file_add(archive, name, source, 0) : -1;
    // zip_file_add takes over the source only when it succeeds; after a failure it must be freed
    // here.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_file_set_dostime(archive, index, 0, kFirstOfJanuary1980, 0) == 0 &&
           zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, kPlainFile) == 0;
}

}  // namespace

void writeArchive(const std::string& path, std::span<const Quiz> quizzes, std::int64_t signature) {
    // libzip reads the added files only in zip_close, so the folder must outlive that call.
    const DataFolder folder;
    writeDatabases(folder, quizzes);
    require(engine::files::write(folder.path() + kVersionFile, kVersion), "cannot store the version");

    const std::string failure = "cannot write " + path;
    // zip_discard drops the changes without writing, so a require that throws before the close is
    // done leaves the file at the path untouched.
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
        zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    require(archive != nullptr, failure);
    for (const char* name : kMembers) require(addMember(archive.get(), folder.path(), name), failure);
    const std::string comment = std::string(kSignatureLabel) + std::to_string(signature);
    require(zip_set_archive_comment(archive.get(), comment.data(), comment.size()) == 0, failure);
    require(zip_close(archive.get()) == 0, failure);
    std::ignore = archive.release();  // Closing has freed it.
}

std::optional<std::int64_t> readArchiveSignature(const std::string& path) {
    int error = 0;
    const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(path.c_str(), ZIP_RDONLY, &error),
                                                           zip_discard);
    require(archive != nullptr, "cannot read " + path);
    int length = 0;
    // The raw flag gives the stored bytes without conversion, and the length comes separately, so
    // the text is not taken to end at a null.
    const char* comment = zip_get_archive_comment(archive.get(), &length, ZIP_FL_ENC_RAW);
    const std::string_view text = comment ? std::string_view(comment, length) : std::string_view();
    if (!text.starts_with(kSignatureLabel)) return std::nullopt;

    const std::string_view digits = text.substr(kSignatureLabel.size());
    std::int64_t signature = 0;
    const auto [end, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), signature);
    // The digits must fill the rest of the comment: "1234" gives 1234, while "12a" or nothing at
    // all gives no signature.
    if (failed != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return signature;
}

void requireWritable(const std::string& path) {
    const std::string failure = "cannot write " + path;
    std::error_code error;
    require(!std::filesystem::is_directory(path, error), failure + ": it is a folder");
    // The archive is written beside its place and then moved there, as this probe is.
    std::string probe = path + ".XXXXXX";
    // mkstemp fills in the X's and creates a file under a name not in use, so nothing that exists
    // is overwritten.
    const int file = mkstemp(probe.data());
    require(file >= 0, failure);
    close(file);
    std::filesystem::remove(probe, error);
}

DataFolder::DataFolder() : _path(std::filesystem::temp_directory_path() / "kivo-lab-XXXXXX") {
    // mkdtemp needs the X's at the very end of the name and replaces them in place, so the slash
    // is added afterwards.
    require(mkdtemp(_path.data()) != nullptr, "cannot make a temporary folder");
    _path += '/';
    kivoQuizDB::getInstance()->init(_path + kQuizFile);
}

// Once the delegated constructor has finished, a throw from this body still runs the destructor,
// which removes the folder.
DataFolder::DataFolder(const std::string& archive) : DataFolder() {
    const engine::ZipArchive members(std::filesystem::absolute(archive).string());
    // An archive without a version member fails this comparison too.
    require(members.read(kVersionFile) == kVersion,
            archive + " is not a data archive of version " + kVersion);
    for (const char* name : kMembers) {
        const std::optional<std::string> bytes = members.read(name);
        require(bytes && engine::files::write(_path + name, *bytes), "cannot unpack " + std::string(name));
    }
    // The delegated constructor opened the database before its file was unpacked, so it has to be
    // opened again.
    kivoQuizDB::getInstance()->init(_path + kQuizFile);
}

DataFolder::~DataFolder() {
    // The database is pointed away from the folder before its file is deleted. Errors in the
    // removal are dropped, since a destructor must not throw.
    kivoQuizDB::getInstance()->init(":memory:");
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace lab
