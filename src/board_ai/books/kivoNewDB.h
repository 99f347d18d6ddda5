#pragma once

#include <cstddef>
#include <vector>

#include "_common/Singleton.h"
#include "board_ai/books/PositionBook.h"

/// The win/lose book, "kivo.bin". `boardDBData` reads and writes its rows.
class kivoNewDB : public PositionBook, public Singleton<kivoNewDB> {
public:
    kivoNewDB();

    /// The book's table, which a book of another file may share.
    static const Schema SCHEMA;

    /// Registers the key under which a position without a row will be stored, so that its mirror images
    /// choose the same. The set is of a fixed size and may forget; that costs no more than a second row.
    void insertKeySet(const boardHashData& key);
    bool hasKey(const boardHashData& key);

private:
    void releaseStatements() override;

    std::vector<std::size_t> _keyHashes;
};
