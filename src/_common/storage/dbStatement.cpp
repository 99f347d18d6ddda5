/*
 * Owns one prepared SQLite statement, binds its parameters and steps through its rows. Values are
 * bound first, then each next() makes a row current for the column calls. A failed binding or step
 * is remembered in _bFailed until reset() clears it.
 */
#include "_common/storage/dbStatement.h"

#include <sqlite3.h>

dbStatement::dbStatement(sqlite3_stmt* statement) : _pStatement(statement, sqlite3_finalize) {}

bool dbStatement::next() {
    if (failed()) return false;
    const int result = sqlite3_step(get());
    // The end of the rows also returns false, but does not count as a failure.
    _bFailed = result != SQLITE_ROW && result != SQLITE_DONE;
    return result == SQLITE_ROW;
}

bool dbStatement::run() {
    if (failed()) return false;
    int result = SQLITE_ROW;
    while (result == SQLITE_ROW) result = sqlite3_step(get());
    // The reset makes the statement ready to run again with its bindings kept. It also clears
    // _bFailed, so the returned value alone tells of a failure.
    reset();
    return result == SQLITE_DONE;
}

void dbStatement::reset() {
    sqlite3_reset(get());
    _bFailed = false;
}

int dbStatement::integer(int column) const {
    return sqlite3_column_int(get(), column);
}

std::int64_t dbStatement::integer64(int column) const {
    return sqlite3_column_int64(get(), column);
}

double dbStatement::real(int column) const {
    return sqlite3_column_double(get(), column);
}

std::string dbStatement::text(int column) const {
    const unsigned char* const text = sqlite3_column_text(get(), column);
    // The length is asked for after the text, when it counts the bytes of the UTF-8 form; a zero
    // byte inside does not cut the text short. A NULL column gives an empty string.
    return text ? std::string(text, text + sqlite3_column_bytes(get(), column)) : std::string();
}

dbStatement::Blob dbStatement::blob(int column) const {
    // This address belongs to SQLite and holds only until the statement is stepped, reset or
    // finalized.
    const auto* const bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(get(), column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(get(), column))};
}

void dbStatement::bindAt(int index, double value) {
    if (*this) noteBinding(sqlite3_bind_double(get(), index, value));
}

// An empty text or blob may have a null address, which SQLite would take for NULL.
void dbStatement::bindAt(int index, std::string_view text) {
    const char* const bytes = text.empty() ? "" : text.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the caller's text need not outlive
    // the call.
    if (*this)
        noteBinding(sqlite3_bind_text64(get(), index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void dbStatement::bindAt(int index, Blob blob) {
    const void* const bytes = blob.empty() ? static_cast<const void*>("") : blob.data();
    if (*this) noteBinding(sqlite3_bind_blob64(get(), index, bytes, blob.size(), SQLITE_TRANSIENT));
}

void dbStatement::bindInteger(int index, std::int64_t value) {
    if (*this) noteBinding(sqlite3_bind_int64(get(), index, value));
}

void dbStatement::noteBinding(int result) {
    // A later binding that succeeds must not hide an earlier one that failed.
    _bFailed |= result != SQLITE_OK;
}
