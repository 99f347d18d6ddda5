#include "board_ai/books/DataFile.h"

#include "_common/storage/PathManager.h"

DataFile::DataFile(const char* fileName) : _paths(*PathManager::getInstance()), _fileName(fileName) {}

bool DataFile::init() {
    return init(_paths.getDocumentPath("data/") + _fileName);
}

bool DataFile::init(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    _bInitialized = true;
    releaseStatements();
    return open(path.c_str()) && prepareTables();
}

void DataFile::ensureOpen() {
    if (!_bInitialized) init();
}

bool DataFile::isWholeFile(const std::string& path) const {
    dbBaseClass probe;
    if (!probe.openExisting(path.c_str())) return false;
    dbStatement check = probe.query("PRAGMA quick_check");
    return check.next() && check.text(0) == "ok" && holdsTables(probe);
}

void DataFile::finishInterruptedWrite(const std::string& path) {
    dbBaseClass probe;
    if (probe.openExisting(path.c_str())) probe.query("PRAGMA schema_version").next();
}
