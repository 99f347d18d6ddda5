#pragma once

#include <memory>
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

    /// Has each statement wait this long for a lock that another connection holds, before it fails.
    void waitForLocks(int milliseconds);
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
