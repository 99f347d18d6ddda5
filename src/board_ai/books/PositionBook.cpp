#include "board_ai/books/PositionBook.h"

BookBlob PositionBook::getData(const boardHashData& key) {
    const auto lock = access();
    BookBlob blob;
    if (_select.bind(key.bytes()).next()) {
        const dbStatement::Blob stored = _select.blob(0);
        if (stored.size() <= MAX_BLOB_SIZE) blob.assign(stored.begin(), stored.end());
    }
    _select.reset();
    return blob;
}

bool PositionBook::insert(const boardHashData& key, const BookBlob& blob) {
    const auto lock = access();
    const bool exists = _select.bind(key.bytes()).next();
    _select.reset();
    return (exists ? _update : _insert).bind(dbStatement::Blob(blob), key.bytes()).run();
}

bool PositionBook::remove(const boardHashData& key) {
    const auto lock = access();
    return _remove.bind(key.bytes()).run();
}

int PositionBook::getRowCount() {
    const auto lock = access();
    dbStatement rows = query(_schema.count);
    return rows.next() ? rows.integer(0) : 0;
}

void PositionBook::beginBatch() {
    const std::scoped_lock lock(_mutex);
    ++_nBatchDepth;
}

void PositionBook::endBatch() {
    const std::scoped_lock lock(_mutex);
    if (--_nBatchDepth == 0) commitPending();
}

// A COMMIT that another connection's lock holds up leaves the transaction open, with all that it wrote. It is
// tried again at the end of the next batch and at the last, for rolling it back would lose the batch.
void PositionBook::commitPending() {
    if (_transaction && (_transaction->commit() || !inTransaction())) _transaction.reset();
}

PositionBook::~PositionBook() {
    const std::scoped_lock lock(_mutex);
    commitPending();
}

void PositionBook::releaseStatements() {
    _transaction.reset();
    for (dbStatement* statement : {&_select, &_update, &_insert, &_remove}) *statement = dbStatement();
}

bool PositionBook::holdsTables(const dbBaseClass& database) const {
    return database.query(_schema.count).next();
}

bool PositionBook::prepareTables() {
    // A batch is written when it commits, after the search that filled it has ended. Spilling its pages
    // earlier would make the search, and whoever breaks it off, wait for the disk.
    execute("PRAGMA cache_spill = OFF");
    if (!execute(_schema.createTable)) return false;
    execute(_schema.createIndex);  // Fails when the index is there already.
    _select = query(_schema.select);
    _update = query(_schema.update);
    _insert = query(_schema.insert);
    _remove = query(_schema.remove);
    return _select && query(_schema.count).next();
}

// A batch begins its transaction only when it has something to do, so the lower levels never open a book.
std::unique_lock<std::recursive_mutex> PositionBook::access() {
    std::unique_lock lock(_mutex);
    ensureOpen();
    if (_nBatchDepth == 0) commitPending();
    if (_nBatchDepth > 0 && !_transaction) _transaction.emplace(*this);
    return lock;
}
