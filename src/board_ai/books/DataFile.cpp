#include "board_ai/books/DataFile.h"

#include "_common/storage/PathManager.h"

DataFile::DataFile(const char* fileName) : _paths(*PathManager::getInstance()), _fileName(fileName) {}

bool DataFile::init() {
    return init(_paths.getDocumentPath("data/") + _fileName);
}

bool DataFile::init(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    releaseStatements();
    const bool ready = open(path.c_str()) && prepareTables();
    // A damaged file stays as it is until it is replaced, so only a busy one is worth another try.
    _bInitialized = ready || !wasBusy();
    return ready;
}

void DataFile::ensureOpen() {
    if (!_bInitialized) init();
}

DataFile::Look::Look(const std::string& path) {
    if (!_probe.openExisting(path.c_str())) return;
    // A transaction begun so takes its read lock with its first read, and keeps it until it ends.
    _probe.execute("BEGIN");
    dbStatement version = _probe.query("PRAGMA schema_version");
    _bReading = version.next();
    _bBusy = !_bReading && _probe.wasBusy();
}

std::optional<std::int64_t> DataFile::Look::size() const {
    return _bReading ? _probe.fileSize() : std::nullopt;
}

std::optional<std::string> DataFile::Look::read(std::int64_t offset, std::size_t count) const {
    return _bReading ? _probe.readFile(offset, count) : std::nullopt;
}

bool DataFile::Look::keepWritersOut() {
    return _bReading && _probe.keepWritersOut();
}

bool DataFile::Look::isWhole(const DataFile& kind) const {
    dbStatement check = _probe.query("PRAGMA quick_check");
    return check.next() && check.text(0) == "ok" && kind.holdsTables(_probe);
}
