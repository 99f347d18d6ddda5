#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "_common/storage/dbStatement.h"
#include "engine/core/Object.h"

struct sqlite3;

/// One SQLite connection, used by one thread at a time. Failures are false or empty results.
class dbBaseClass : public engine::Object {
public:
    dbBaseClass();

    /// Closes any open connection, then opens the file, creating it if it is missing.
    bool open(const char* path);
    /// The same for a file that exists, which is never created.
    bool openExisting(const char* path);
    int close();
    bool isOpen() const { return _pDb != nullptr; }

    /// Whether the last call failed because another connection held the file: no sign of its state.
    bool wasBusy() const;
    /// Whether a transaction is open, which a failed COMMIT may leave, and some failures end.
    bool inTransaction() const;

    /// Runs statements that take no values.
    bool execute(const char* sql, bool = false);

    /// Prepares a statement and gives the values to its "?" parameters.
    template <class... Values>
    dbStatement query(const char* sql, const Values&... values) const {
        dbStatement statement = prepare(sql);
        statement.bind(values...);
        return statement;
    }

    /// The rows that the last INSERT, UPDATE or DELETE changed, and the id of the last row inserted.
    int changedRows() const;
    std::int64_t lastInsertedRow() const;

    bool compactDatabase();

    /// The main database file, read through the connection's own handle of it, so that no other descriptor
    /// of the file is opened or closed: on this system closing any descriptor of a file ends every lock that
    /// the process holds on it. Call them within a transaction that has read the file, which holds it still.
    std::optional<std::int64_t> fileSize() const;
    /// Exactly `count` bytes from `offset`; nothing past the end or on an error.
    std::optional<std::string> readFile(std::int64_t offset, std::size_t count) const;

    /// Takes the lock that a writer takes before it writes its journal, on top of the read lock that an
    /// open transaction holds once it has read; false when the transaction holds none, or when another
    /// connection, in this process or another, has it. While it is held no one writes the file or its
    /// journal. It goes with the transaction.
    bool keepWritersOut();

    /// Stored text spells a single quote as "[QUATO]".
    static std::string textEncoding(std::string_view text);
    static std::string textDecoding(std::string_view text);
    static std::string getDecTextFromStmt(const dbStatement& statement, int column);

private:
    dbStatement prepare(const char* sql) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _pDb;
};

/// Makes the changes during its life count together or not at all: without commit() they are undone.
class dbTransaction {
public:
    explicit dbTransaction(dbBaseClass& database);
    dbTransaction(const dbTransaction&) = delete;
    ~dbTransaction();

    /// Whether the transaction began and has not been committed.
    explicit operator bool() const { return _bOpen; }
    bool commit();

private:
    dbBaseClass& _database;
    bool _bOpen;
};
