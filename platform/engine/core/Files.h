#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The application's files: shipped resources, found by name, and a private folder to write to.
/// Every function may be called from any thread.
namespace engine::files {

/// Sets the folders in which relative names are looked for, in this order.
void setResourceFolders(std::vector<std::string> folders);
std::vector<std::string> resourceFolders();

/// Sets the application's private folder and creates it.
void setWritableFolder(const std::string& folder);
/// The private folder, absolute and ending with "/"; empty until the host has set it.
std::string writableFolder();

/// The full path of a resource name or of an absolute path; empty when nothing is there.
std::string resolve(std::string_view name);
/// Whether a file or folder of that resource name or absolute path exists.
bool exists(std::string_view name);
/// Above this a file is taken for damaged, unless its reader sets a limit of its own.
inline constexpr std::size_t kReadLimit = std::size_t{64} << 20;

/// All bytes of the regular file of that resource name or absolute path, when there are at most `limit`.
/// Never waits: a FIFO or a device is no file.
std::optional<std::string> read(std::string_view name, std::size_t limit = kReadLimit);

/// What readOwn() found.
enum class Found {
    Nothing,  ///< No entry of that name, not even a link.
    Bytes,
    Damage,  ///< No regular file of at most the limit that can be read: a folder, a FIFO, a link to
             ///< nothing...
};
struct OwnFile {
    Found found = Found::Nothing;
    std::string bytes;
};
/// Reads one of the application's own files, telling a file that is missing from one that is damaged.
OwnFile readOwn(const std::string& path, std::size_t limit);

/// Replaces the file so that, whenever the process or the machine stops, it holds its old content or
/// the new, whole. False when the old content stays. A folder, FIFO, device or socket in the file's place
/// is kept as "<path>.bad"; a link is replaced, and what it leads to is left alone.
bool write(const std::string& path, std::string_view bytes);
/// Adds to the end of a regular file, made when missing. Whatever else is in its place is kept as
/// "<path>.bad" and never opened. A stop in the middle may cut off only the added bytes.
bool append(const std::string& path, std::string_view bytes);
/// A file written piece by piece in a draft beside it, and put in its place whole by commit(), as write()
/// does but for a folder in its place, which makes the commit fail; a draft that was not committed is
/// deleted. `tag` keeps apart the drafts of writers that may run at the same time. Not shared between
/// threads.
class Draft {
public:
    Draft(std::string path, const std::string& tag);
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft();

    /// False once anything failed.
    bool append(std::string_view bytes);
    /// False when the old content stays.
    bool commit();

private:
    friend bool write(const std::string& path, std::string_view bytes);
    struct OfItsOwnName {};
    /// A draft of a name that no other writer has, made for this one; nothing else is removed.
    Draft(std::string path, OfItsOwnName);
    /// commit() for a caller that holds the folder.
    bool commitInHeldFolder();

    std::string _path;
    std::string _draft;
    int _descriptor;
};

/// Deletes a file; false when there was none or it could not be deleted.
bool remove(const std::string& path);
/// Moves a file that cannot be understood to "<path>.bad", out of the way of the next write.
bool keepAsBad(const std::string& path);
/// "<path>.bad" for 0, then "<path>.1.bad", "<path>.2.bad" and so on.
std::string badName(const std::string& path, int number);
/// The first of those that nothing is at, even a link that leads nowhere.
std::string freeBadName(const std::string& path);
/// Moves whatever is at the path to its free bad name, so that it never takes the place of what was kept
/// before it. False when nothing was moved.
bool keepAside(const std::string& path);

/// A hold on a folder, for one process at a time: while one lives, no other can be taken on the same
/// folder, in this process or another. It is a lock on a file in the folder, which the system lets go
/// however the process ends. Whatever else takes that file's place is kept as "<name>.bad".
class FolderHold {
public:
    static constexpr std::string_view kFileName = "in-use.lock";

    explicit FolderHold(const std::string& folder);
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;
    ~FolderHold();

    /// Whether another hold has the folder. False also when the folder cannot be held at all, as on a
    /// file system without locks, so that the hold never stops what would work without it.
    bool isTakenElsewhere() const { return _takenElsewhere; }

private:
    int _descriptor = -1;
    bool _takenElsewhere = false;
};

/// The steps of write(), in their order.
enum class WriteStep { Create, Write, Sync, Close, Rename };

/// Lets a test fail the steps for which `fails` answers true. An empty function ends that.
void setWriteFault(std::function<bool(WriteStep)> fails);

}  // namespace engine::files
