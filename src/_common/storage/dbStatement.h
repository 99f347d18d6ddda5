#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct sqlite3_stmt;

/// A prepared statement, finalized when it goes. One that did not compile is false, has no rows and
/// does not run, so callers need not test it:
///
///     for (auto rows = query("SELECT name FROM t WHERE id > ?", id); rows.next();) use(rows.text(0));
class dbStatement {
public:
    using Blob = std::span<const std::uint8_t>;

    explicit dbStatement(sqlite3_stmt* statement = nullptr);

    explicit operator bool() const { return _pStatement != nullptr; }
    sqlite3_stmt* get() const { return _pStatement.get(); }

    /// Rewinds the statement and gives its parameters these values, in order: whole numbers, doubles,
    /// texts and blobs, all copied.
    template <class... Values>
    dbStatement& bind(const Values&... values) {
        reset();
        [[maybe_unused]] int index = 0;
        (bindAt(++index, values), ...);
        return *this;
    }

    /// Moves to the next row; false at the end and on an error.
    bool next();
    /// Whether next() has stopped on an error and not at the end.
    bool failed() const { return !*this || _bFailed; }
    /// Runs the statement to its end and rewinds it; true when it succeeded.
    bool run();
    /// Rewinds the statement, which ends its hold on the database.
    void reset();

    /// Columns of the current row, from 0. NULL reads as zero or empty.
    int integer(int column) const;
    std::int64_t integer64(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    /// Valid until the statement moves.
    Blob blob(int column) const;

private:
    void bindAt(int index, std::integral auto value) { bindInteger(index, static_cast<std::int64_t>(value)); }
    void bindAt(int index, double value);
    void bindAt(int index, std::string_view text);
    void bindAt(int index, Blob blob);
    void bindInteger(int index, std::int64_t value);
    void noteBinding(int result);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _pStatement;
    bool _bFailed = false;
};
