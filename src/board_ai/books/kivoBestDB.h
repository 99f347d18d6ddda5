/*
 * Binds the shared book code to a table of its own by handing the base class a file name and SQL.
 */
#pragma once

#include "_common/Singleton.h"
#include "board_ai/books/PositionBook.h"

/// The best-move book, "kivo_b.bin". `boardDBData` reads and writes its rows.
class kivoBestDB : public PositionBook, public Singleton<kivoBestDB> {
public:
    // Placeholders bind by position: `update` and `insert` both take `bb` first and `hash` second,
    // so changing one alone would swap the blobs.
    kivoBestDB()
        : PositionBook({
              .fileName = "kivo_b.bin",
              .createTable = "CREATE TABLE IF NOT EXISTS KIVO_B ( hash       blob, bb         blob ) ",
              .createIndex = "CREATE UNIQUE INDEX KIVO_B_UIDX1 ON KIVO_B (hash)",
              .count = "select count(*) from KIVO_B",
              .select = "select bb from KIVO_B where hash = ?",
              .update = "update KIVO_B set bb = ? where hash = ?",
              .insert = "insert into KIVO_B(bb, hash) values (?, ?)",
              .remove = "delete from KIVO_B where hash = ?",
          }) {}
};
