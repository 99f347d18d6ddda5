#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "board_ai/books/DataFile.h"
#include "board_ai/keys/boardHashData.h"

using BookBlob = std::vector<std::uint8_t>;

/// A table of one blob for each box key: what the two books share.
class PositionBook : public DataFile {
public:
    static constexpr int MAX_BLOB_SIZE = 128;

    /// The blob of the row: empty when there is none, or when it is too long. Nothing when the book could
    /// not be read now, as while another program writes it, which tells nothing of the row.
    std::optional<BookBlob> getData(const boardHashData& key);
    /// Adds the row, or replaces its blob. False when it cannot be written now, which within a batch gives
    /// up all that the batch wrote, and never what an earlier batch wrote.
    bool insert(const boardHashData& key, const BookBlob& blob);
    bool remove(const boardHashData& key);
    int getRowCount();

    /// Everything up to the matching `endBatch` is one transaction, committed or given up whole. See
    /// BookBatch. A COMMIT that another connection's read lock holds up leaves the transaction open, with all
    /// that it wrote, and meanwhile keeps every other connection from beginning to read. A thread of the
    /// book's own tries it again every few milliseconds, without waiting for any lock, until it goes through;
    /// so does the next to write, and the book when it goes. A batch that begins meanwhile keeps what it
    /// writes in memory, where its reads find it, so that the commit can go through while it runs; at its
    /// end it writes all of it, into the held-up transaction under a savepoint if that has still not gone
    /// through, so that a write that fails gives up only its own batch.
    void beginBatch();
    void endBatch();

protected:
    struct Schema {
        const char* fileName;
        const char* createTable;
        const char* createIndex;
        const char* count;
        const char* select;
        const char* update;
        const char* insert;
        const char* remove;
    };

    explicit PositionBook(const Schema& schema) : DataFile(schema.fileName), _schema(schema) {}
    ~PositionBook() override;

    void releaseStatements() override;
    bool holdsTables(const dbBaseClass& database) const override;

private:
    enum class Use { Read, Write };

    bool prepareTables() override;
    std::unique_lock<std::recursive_mutex> access(Use use);
    /// Writes the row, or deletes it for no blob.
    bool writeRow(dbStatement::Blob key, const std::optional<BookBlob>& blob);
    bool write(const boardHashData& key, const std::optional<BookBlob>& blob);
    /// Writes what a batch kept in memory, and commits it, as a whole.
    void writeKept();
    void commitPending();
    void retryHeldUpCommit(const std::stop_token& stop);
    /// For a write that failed: undoes what its batch wrote, and keeps the rest of the batch from writing.
    bool giveUpBatch();

    const Schema _schema;
    dbStatement _select;
    dbStatement _update;
    dbStatement _insert;
    dbStatement _remove;
    /// What the batch under way began: a transaction, or, beside a held-up one, a record in memory.
    enum class Begun { Nothing, Transaction, Memory };

    int _nBatchDepth = 0;
    bool _bBatchGivenUp = false;
    Begun _begun = Begun::Nothing;
    /// What a batch that began in memory has written so far, by key: no blob for a row deleted.
    std::map<BookBlob, std::optional<BookBlob>> _kept;
    std::optional<dbTransaction> _transaction;
    /// Whether `_transaction` holds finished work whose COMMIT readers hold up.
    bool _bCommitHeldUp = false;
    /// Whether `_retrier` still runs. It ends once the commit is through.
    bool _bRetrying = false;
    std::jthread _retrier;
};
