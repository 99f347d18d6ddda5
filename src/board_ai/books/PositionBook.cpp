#include "board_ai/books/PositionBook.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <utility>

namespace {

/// How often a held-up commit is tried again. Every reader of the book waits for it meanwhile, for a commit
/// that waits for the readers of a file keeps new ones out, so that they cannot hold it up for ever.
constexpr auto kCommitRetry = std::chrono::milliseconds(20);

}  // namespace

std::optional<BookBlob> PositionBook::getData(const boardHashData& key) {
    const auto lock = access(Use::Read);
    if (!_kept.empty()) {
        const auto kept = _kept.find(BookBlob(key.bytes().begin(), key.bytes().end()));
        if (kept != _kept.end()) return kept->second.value_or(BookBlob());
    }
    BookBlob blob;
    if (_select.bind(key.bytes()).next()) {
        const dbStatement::Blob stored = _select.blob(0);
        if (stored.size() <= MAX_BLOB_SIZE) blob.assign(stored.begin(), stored.end());
    }
    const bool unread = _select.failed();
    _select.reset();
    if (unread) return std::nullopt;
    return blob;
}

bool PositionBook::insert(const boardHashData& key, const BookBlob& blob) {
    return write(key, blob);
}

bool PositionBook::remove(const boardHashData& key) {
    return write(key, std::nullopt);
}

bool PositionBook::write(const boardHashData& key, const std::optional<BookBlob>& blob) {
    const auto lock = access(Use::Write);
    if (_bBatchGivenUp) return false;
    if (_begun == Begun::Memory) {
        _kept[BookBlob(key.bytes().begin(), key.bytes().end())] = blob;
        return true;
    }
    return writeRow(key.bytes(), blob) || giveUpBatch();
}

bool PositionBook::writeRow(dbStatement::Blob key, const std::optional<BookBlob>& blob) {
    if (!blob) return _remove.bind(key).run();
    const bool exists = _select.bind(key).next();
    // Without knowing whether the row is there, an insert could only fail on it or be refused.
    const bool unread = _select.failed();
    _select.reset();
    return !unread && (exists ? _update : _insert).bind(dbStatement::Blob(*blob), key).run();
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
    if (_begun == Begun::Memory) writeKept();
    _begun = Begun::Nothing;
    commitPending();
    _bBatchGivenUp = false;
}

// Beside a commit that is still held up, the batch joins it under a savepoint, which a failed write rolls
// back alone; otherwise it has a transaction of its own.
void PositionBook::writeKept() {
    if (_kept.empty()) return;
    const std::map<BookBlob, std::optional<BookBlob>> kept = std::exchange(_kept, {});
    const bool joins = _bCommitHeldUp;
    if (!joins) {
        _transaction.emplace(*this);
    } else if (!execute("SAVEPOINT batch")) {
        return;
    }
    const bool written =
        std::ranges::all_of(kept, [this](const auto& row) { return writeRow(row.first, row.second); });
    if (!joins) {
        if (!written) _transaction.reset();
    } else if (written) {
        execute("RELEASE batch");
    } else {
        execute("ROLLBACK TO batch; RELEASE batch");
    }
    // Some failures end the whole transaction.
    if (_transaction && !inTransaction()) _transaction.reset();
    if (!_transaction) _bCommitHeldUp = false;
}

// A COMMIT that fails for want of the lock leaves the transaction open; any other failure has ended it.
// The retrier is started only once the last one has ended, so that joining it never waits for this lock.
void PositionBook::commitPending() {
    if (!_transaction || _begun == Begun::Transaction) return;
    _bCommitHeldUp = !_transaction->commit() && inTransaction();
    if (!_bCommitHeldUp) {
        _transaction.reset();
    } else if (!_bRetrying) {
        if (_retrier.joinable()) _retrier.join();
        _bRetrying = true;
        _retrier = std::jthread([this](const std::stop_token& stop) { retryHeldUpCommit(stop); });
    }
}

// Holds the book only for each try, which does not wait, so that no other thread waits for it longer than a
// commit takes.
void PositionBook::retryHeldUpCommit(const std::stop_token& stop) {
    std::mutex sleeping;
    std::condition_variable_any wake;
    while (true) {
        {
            std::unique_lock lock(sleeping);
            wake.wait_for(lock, stop, kCommitRetry, [] { return false; });
            if (stop.stop_requested()) return;
        }
        const std::scoped_lock lock(_mutex);
        if (_bCommitHeldUp) commitPending();
        if (!_bCommitHeldUp) {
            _bRetrying = false;
            return;
        }
    }
}

// A write fails at once when another connection is writing the book, and the rows written before it must
// not be committed without it: the batch's transaction is rolled back, which also lets that writer commit. A
// write outside a batch undoes only itself, in a held-up transaction too.
bool PositionBook::giveUpBatch() {
    if (_begun == Begun::Transaction) _transaction.reset();
    // Some failures end the whole transaction.
    if (_transaction && !inTransaction()) _transaction.reset();
    if (!_transaction) _bCommitHeldUp = false;
    _begun = Begun::Nothing;
    _bBatchGivenUp = _nBatchDepth > 0;
    return false;
}

// What a held-up commit has yet to write is kept if the readers have let go by now, and given up whole
// otherwise, when the transaction goes with the book.
PositionBook::~PositionBook() {
    _retrier.request_stop();
    if (_retrier.joinable()) _retrier.join();
    const std::scoped_lock lock(_mutex);
    _bRetrying = true;  // The book is going: no new retrier.
    commitPending();
}

void PositionBook::releaseStatements() {
    _transaction.reset();
    _bCommitHeldUp = false;
    _begun = Begun::Nothing;
    _kept.clear();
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
// A write outside a batch first tries a held-up commit once, so that it is not held up with it; a reader
// leaves that to the writers, for a commit writes to the disk and a reader may be the main thread.
std::unique_lock<std::recursive_mutex> PositionBook::access(Use use) {
    std::unique_lock lock(_mutex);
    ensureOpen();
    if (_nBatchDepth == 0 && use == Use::Write && _bCommitHeldUp) commitPending();
    if (_nBatchDepth == 0 || _begun != Begun::Nothing || _bBatchGivenUp) return lock;
    if (_bCommitHeldUp) {
        _begun = Begun::Memory;
    } else {
        _transaction.emplace(*this);
        _begun = Begun::Transaction;
    }
    return lock;
}
