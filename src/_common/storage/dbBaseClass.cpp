/*
 * Wraps one SQLite connection, owned by _pDb, and answers with false, 0 or an empty result while
 * none is open. SQL runs through execute() or through statements from prepare(), whereas the size,
 * read and lock calls go through fileOf() straight to the file methods of the connection.
 * dbTransaction holds a reference to the database, which must therefore outlive it.
 */
#include "_common/storage/dbBaseClass.h"

#include <sqlite3.h>

#include <limits>

#include "_common/text/StrUtil.h"

namespace {

constexpr std::string_view kStoredQuote = "[QUATO]";

/// The handle of the main database file that the connection holds, or null when it has none open.
sqlite3_file* fileOf(sqlite3* connection) {
    sqlite3_file* file = nullptr;
    if (!connection ||
        sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK)
        return nullptr;
    // SQLite leaves pMethods null in a file object that is not open, so a handle alone is not
    // enough to call through.
    return file && file->pMethods ? file : nullptr;
}

}  // namespace

// The second form of close waits for statements that outlive the connection instead of leaking it.
dbBaseClass::dbBaseClass() : _pDb(nullptr, sqlite3_close_v2) {}

bool dbBaseClass::open(const char* path) {
    close();
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path, &connection);
    // SQLite usually hands back a connection even when opening fails, and it must still be closed;
    // so it is owned before the result is looked at.
    _pDb.reset(connection);
    if (result != SQLITE_OK) close();
    return isOpen();
}

bool dbBaseClass::openExisting(const char* path) {
    close();
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(path, &connection, SQLITE_OPEN_READWRITE, nullptr);
    _pDb.reset(connection);
    if (result != SQLITE_OK) close();
    return isOpen();
}

int dbBaseClass::close() {
    _pDb.reset();
    return 0;
}

bool dbBaseClass::wasBusy() const {
    if (!isOpen()) return false;
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff is 5, SQLITE_BUSY.
    const int result = sqlite3_errcode(_pDb.get()) & 0xff;
    return result == SQLITE_BUSY || result == SQLITE_LOCKED;
}

bool dbBaseClass::inTransaction() const {
    return isOpen() && sqlite3_get_autocommit(_pDb.get()) == 0;
}

bool dbBaseClass::execute(const char* sql, bool) {
    return isOpen() && sqlite3_exec(_pDb.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

int dbBaseClass::changedRows() const {
    return isOpen() ? sqlite3_changes(_pDb.get()) : 0;
}

std::int64_t dbBaseClass::lastInsertedRow() const {
    return isOpen() ? sqlite3_last_insert_rowid(_pDb.get()) : 0;
}

bool dbBaseClass::compactDatabase() {
    // In a database that already has tables this setting takes effect only with the VACUUM that
    // follows, so the order matters. VACUUM fails inside a transaction.
    execute("PRAGMA auto_vacuum = 1");
    return execute("VACUUM");
}

std::optional<std::int64_t> dbBaseClass::fileSize() const {
    sqlite3_file* const file = fileOf(_pDb.get());
    sqlite3_int64 size = 0;
    if (!file || file->pMethods->xFileSize(file, &size) != SQLITE_OK) return std::nullopt;
    return size;
}

std::optional<std::string> dbBaseClass::readFile(std::int64_t offset, std::size_t count) const {
    sqlite3_file* const file = fileOf(_pDb.get());
    std::string bytes(count, '\0');
    // xRead takes its count as an int. A read that reaches past the end reports a short read
    // instead of SQLITE_OK, and so gives nothing.
    if (!file || count > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        file->pMethods->xRead(file, bytes.data(), static_cast<int>(count), offset) != SQLITE_OK) {
        return std::nullopt;
    }
    return bytes;
}

// Only over the read lock of a transaction that has read: the connection then lets go of every lock on the
// file when the transaction ends. Taken from no lock, the reservation would outlive it.
bool dbBaseClass::keepWritersOut() {
    sqlite3_file* const file = fileOf(_pDb.get());
    // A transaction that has already written is in another state, so it gets false too.
    return file && sqlite3_txn_state(_pDb.get(), "main") == SQLITE_TXN_READ &&
           file->pMethods->xLock(file, SQLITE_LOCK_RESERVED) == SQLITE_OK;
}

std::string dbBaseClass::textEncoding(std::string_view text) {
    return StrUtil::ReplaceString(text, "'", kStoredQuote);
}

std::string dbBaseClass::textDecoding(std::string_view text) {
    return StrUtil::ReplaceString(text, kStoredQuote, "'");
}

std::string dbBaseClass::getDecTextFromStmt(const dbStatement& statement, int column) {
    return textDecoding(statement.text(column));
}

dbStatement dbBaseClass::prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    if (isOpen()) sqlite3_prepare_v2(_pDb.get(), sql, -1, &statement, nullptr);
    return dbStatement(statement);
}

// A plain BEGIN takes no lock until the first read or write. Inside an open transaction it fails,
// which leaves _bOpen false, so the destructor does not roll back the outer one.
dbTransaction::dbTransaction(dbBaseClass& database)
    : _database(database), _bOpen(database.execute("BEGIN")) {}

dbTransaction::~dbTransaction() {
    if (_bOpen) _database.execute("ROLLBACK");
}

bool dbTransaction::commit() {
    // After a failed COMMIT _bOpen stays true: commit() may be tried again, and otherwise the
    // destructor rolls back.
    if (!_bOpen || !_database.execute("COMMIT")) return false;
    _bOpen = false;
    return true;
}
