#include "board_ai/books/PositionBook.h"

BookBlob PositionBook::getData(const boardHashData& key) {
    const auto lock = access(Use::Read);
    BookBlob blob;
    if (_select.bind(key.bytes()).next()) {
        const dbStatement::Blob stored = _select.blob(0);
        if (stored.size() <= MAX_BLOB_SIZE) blob.assign(stored.begin(), stored.end());
    }
    _select.reset();
    return blob;
}

bool PositionBook::insert(const boardHashData& key, const BookBlob& blob) {
    const auto lock = access(Use::Write);
    if (_bBatchGivenUp) return false;
    const bool exists = _select.bind(key.bytes()).next();
    _select.reset();
    return (exists ? _update : _insert).bind(dbStatement::Blob(blob), key.bytes()).run() || giveUpBatch();
}

bool PositionBook::remove(const boardHashData& key) {
    const auto lock = access(Use::Write);
    if (_bBatchGivenUp) return false;
    return _remove.bind(key.bytes()).run() || giveUpBatch();
}

int PositionBook::getRowCount() {
    const auto lock = access(Use::Read);
    dbStatement rows = query(_schema.count);
    return rows.next() ? rows.integer(0) : 0;
}

void PositionBook::beginBatch() {
    const std::scoped_lock lock(_mutex);
    ++_nBatchDepth;
}

void PositionBook::endBatch() {
    const std::scoped_lock lock(_mutex);
    if (--_nBatchDepth > 0) return;
    commitPending();
    _bBatchGivenUp = false;
}

// A COMMIT that fails for want of the lock leaves the transaction open; any other failure has ended it.
void PositionBook::commitPending() {
    if (_transaction && (_transaction->commit() || !inTransaction())) _transaction.reset();
}

// A write fails at once when another connection is writing the book, and the rows written before it must
// not be committed without it: the transaction is rolled back, which also lets that writer commit.
bool PositionBook::giveUpBatch() {
    _transaction.reset();
    _bBatchGivenUp = _nBatchDepth > 0;
    return false;
}

// What a held-up commit has yet to write is kept if the readers have let go by now, and given up whole
// otherwise, when the transaction goes with the book.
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
// A write outside a batch first commits what a held-up batch left, so that it is not held up with it; a read
// leaves that to the writers, for a commit writes to the disk and may be on the main thread.
std::unique_lock<std::recursive_mutex> PositionBook::access(Use use) {
    std::unique_lock lock(_mutex);
    ensureOpen();
    if (_nBatchDepth == 0 && use == Use::Write) commitPending();
    if (_nBatchDepth > 0 && !_transaction && !_bBatchGivenUp) _transaction.emplace(*this);
    return lock;
}
