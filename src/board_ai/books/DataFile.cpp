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
