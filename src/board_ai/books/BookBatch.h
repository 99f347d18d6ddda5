#pragma once

#include <array>

#include "board_ai/books/kivoBestDB.h"
#include "board_ai/books/kivoNewDB.h"

/// Makes one transaction of all that is read from and written to each book during its life. Batches nest.
class BookBatch {
public:
    BookBatch() {
        for (PositionBook* book : _books) book->beginBatch();
    }
    ~BookBatch() {
        for (PositionBook* book : _books) book->endBatch();
    }
    BookBatch(const BookBatch&) = delete;
    BookBatch& operator=(const BookBatch&) = delete;

private:
    std::array<PositionBook*, 2> _books{kivoNewDB::getInstance(), kivoBestDB::getInstance()};
};
