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

    /// Empty when there is no row, or one with a blob that is too long.
    BookBlob getData(const boardHashData& key);
    /// Adds the row, or replaces its blob.
    bool insert(const boardHashData& key, const BookBlob& blob);
    bool remove(const boardHashData& key);
    int getRowCount();

    /// Everything up to the matching `endBatch` is one transaction. See BookBatch.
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
    bool prepareTables() override;
    std::unique_lock<std::recursive_mutex> access();
    void commitPending();

    const Schema _schema;
    dbStatement _select;
    dbStatement _update;
    dbStatement _insert;
    dbStatement _remove;
    int _nBatchDepth = 0;
    std::optional<dbTransaction> _transaction;
};
