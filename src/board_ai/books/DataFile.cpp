#include "board_ai/books/DataFile.h"

#include "_common/storage/PathManager.h"

namespace {

/// How long a statement waits for another connection's lock: the look at the start, which reads a whole book,
/// or another program. A commit that still finds the book locked stays open and is tried again.
constexpr int kLockWaitMilliseconds = 2000;

}  // namespace

DataFile::DataFile(const char* fileName) : _paths(*PathManager::getInstance()), _fileName(fileName) {}

bool DataFile::init() {
    return init(_paths.getDocumentPath("data/") + _fileName);
}

bool DataFile::init(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    _bInitialized = true;
    releaseStatements();
    if (!open(path.c_str())) return false;
    waitForLocks(kLockWaitMilliseconds);
    return prepareTables();
}

void DataFile::ensureOpen() {
    if (!_bInitialized) init();
}

DataFile::Look::Look(const std::string& path) {
    if (!_probe.openExisting(path.c_str())) return;
    // A transaction begun so takes its read lock with its first read, and keeps it until it ends.
    _probe.execute("BEGIN");
    dbStatement version = _probe.query("PRAGMA schema_version");
    _bBusy = !version.next() && _probe.wasBusy();
}

bool DataFile::Look::isWhole(const DataFile& kind) const {
    dbStatement check = _probe.query("PRAGMA quick_check");
    return check.next() && check.text(0) == "ok" && kind.holdsTables(_probe);
}
