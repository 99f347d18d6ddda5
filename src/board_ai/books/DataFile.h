#pragma once

#include <mutex>
#include <string>

#include "_common/storage/dbBaseClass.h"

class PathManager;

/// A database of the document folder "data/", opened on first use. One that is missing or damaged reads as
/// empty. No statement waits for a lock that another connection holds: it fails at once, and a book that
/// is busy so answers as not known for now, so that the thread that asked, the main thread among them, goes
/// on.
class DataFile : public dbBaseClass {
public:
    /// Opens the file anew and makes its tables, as is needed after it has been replaced. A file that
    /// another connection held so that the tables could not be made is opened again at its next use.
    bool init();
    /// The same for another file, or ":memory:", which then stays in use. For tools and tests.
    bool init(const std::string& path);

    /// A look at a database file through a connection of its own, which holds a read lock on the file from
    /// the start to the end of the look, so that no writer changes it meanwhile. Taking the lock undoes a
    /// write that was interrupted, as every connection to the file would. All that it reads of the file it
    /// reads through that connection.
    class Look {
    public:
        explicit Look(const std::string& path);
        Look(const Look&) = delete;
        Look& operator=(const Look&) = delete;

        /// Whether another connection is writing the file, so that nothing can be told of it now.
        bool isBusy() const { return _bBusy; }
        /// Whether the look holds its read lock, so that what it reads is the file as it stands.
        bool isReading() const { return _bReading; }
        /// The file's size, and its bytes, as of the read lock.
        std::optional<std::int64_t> size() const;
        std::optional<std::string> read(std::int64_t offset, std::size_t count) const;
        /// Whether the file is a whole database with the tables of this kind. Reads all of it.
        bool isWhole(const DataFile& kind) const;
        /// Keeps every writer out of the file and its journal until the look ends; false when one is
        /// writing them.
        bool keepWritersOut();

    private:
        dbBaseClass _probe;
        bool _bBusy = false;
        bool _bReading = false;
    };

protected:
    explicit DataFile(const char* fileName);

    /// Whether a connection finds the tables that this kind reads.
    virtual bool holdsTables(const dbBaseClass& database) const = 0;

    void ensureOpen();

    /// Called with the new connection, and before an old one is closed.
    virtual bool prepareTables() = 0;
    virtual void releaseStatements() {}

    /// Held by every operation, since the search thread commits its writes after it has let go of the nodes.
    std::recursive_mutex _mutex;

private:
    const PathManager& _paths;
    const char* _fileName;
    bool _bInitialized = false;
};
