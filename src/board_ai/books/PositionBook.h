#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board_ai/books/DataFile.h"
#include "board_ai/keys/boardHashData.h"

using BookBlob = std::vector<std::uint8_t>;

/// A table of one blob for each box key: what the two books share.
class PositionBook : public DataFile {
public:
    static constexpr int MAX_BLOB_SIZE = 128;

    /// Empty when there is no row, or one with a blob that is too long, and while the book is busy.
    BookBlob getData(const boardHashData& key);
    /// Adds the row, or replaces its blob. False when it cannot be written now, which within a batch gives
    /// up all that the batch wrote.
    bool insert(const boardHashData& key, const BookBlob& blob);
    bool remove(const boardHashData& key);
    int getRowCount();

    /// Everything up to the matching `endBatch` is one transaction, committed or given up whole. See
    /// BookBatch. A COMMIT that another connection's read lock holds up leaves the transaction open, with all
    /// that it wrote, and is tried again by the next to write: at the end of the next batch, at a write
    /// outside a batch, and when the book goes; a reader never tries it.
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
    void commitPending();
    /// For a write that failed: ends the open transaction and keeps the rest of the batch from writing.
    bool giveUpBatch();

    const Schema _schema;
    dbStatement _select;
    dbStatement _update;
    dbStatement _insert;
    dbStatement _remove;
    int _nBatchDepth = 0;
    bool _bBatchGivenUp = false;
    std::optional<dbTransaction> _transaction;
};
