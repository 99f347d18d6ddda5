/*
 * Tests the database wrapper on a real file in a temporary folder, with a fresh table for each
 * test. Values pass through bound parameters and come back by column, and failures are reported as
 * false. Further tests cover transactions that are rolled back unless committed, a write
 * reservation checked through a second connection, and the spelling of quotes in stored text.
 */
#include <gmock/gmock.h>

#include "_common/storage/dbBaseClass.h"
#include "support/TempFolder.h"

namespace {

class DatabaseTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(database.open(folder.path("test.db").c_str()));
        ASSERT_TRUE(
            database.execute("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, data BLOB, real REAL)"));
    }

    // Fills just the id and leaves the other columns NULL. A second row with the same id breaks
    // the primary key and gives false.
    bool insert(int id) { return database.query("INSERT INTO t (id) VALUES (?)", id).run(); }

    std::vector<int> ids() const {
        std::vector<int> found;
        for (auto rows = database.query("SELECT id FROM t ORDER BY id"); rows.next();)
            found.push_back(rows.integer(0));
        return found;
    }

    // Declared before the database, so it is destroyed after the connection has been closed.
    TempFolder folder;
    dbBaseClass database;
};

TEST_F(DatabaseTest, BoundValuesComeBackAsTheyWere) {
    // The zero bytes would cut the value short if it were handled as a C string.
    const std::vector<std::uint8_t> bytes = {0, 255, 0};
    dbStatement add = database.query("INSERT INTO t VALUES (?, ?, ?, ?)");
    // The quote would end a literal if the text were pasted into the SQL, and the number needs
    // more than 32 bits.
    ASSERT_TRUE(add.bind(5'000'000'000, "'); DROP TABLE t; --", bytes, 1.5).run());
    // The same statement is bound and run again. An empty view and an empty blob hold null
    // pointers but must be stored as empty values, not as NULL. The last query proves it, since
    // NULL = '' is not true in SQL.
    ASSERT_TRUE(add.bind(2, std::string_view(), dbStatement::Blob(), 0).run());

    dbStatement row = database.query("SELECT * FROM t WHERE data = ?", bytes);
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.integer64(0), 5'000'000'000);
    EXPECT_EQ(row.text(1), "'); DROP TABLE t; --");
    EXPECT_TRUE(std::ranges::equal(row.blob(2), bytes));
    EXPECT_EQ(row.real(3), 1.5);
    EXPECT_TRUE(database.query("SELECT 1 FROM t WHERE name = '' AND data = x''").next());
}

TEST_F(DatabaseTest, FailuresAreFalse) {
    EXPECT_TRUE(insert(1));
    EXPECT_FALSE(insert(1));
    // Binding more values than there are parameters makes the run fail. A statement that cannot be
    // prepared tests as false by itself.
    EXPECT_FALSE(database.query("INSERT INTO t (id) VALUES (?)", 2, "one too many").run());
    EXPECT_FALSE(database.query("SELECT nonsense(?)", 1));

    // Still alive while open replaces the connection it came from. After the failed open there is
    // no database left to use, so every later call gives false.
    const dbStatement outlivesTheConnection = database.query("SELECT id FROM t");
    EXPECT_FALSE(database.open(folder.path("no/folder.db").c_str()));
    EXPECT_FALSE(database.execute("SELECT 1"));
    EXPECT_FALSE(database.query("SELECT 1").next());
    EXPECT_FALSE(database.compactDatabase());
}

TEST_F(DatabaseTest, ATransactionCountsOnlyOnceCommitted) {
    for (const int id : {1, 2}) {
        dbTransaction transaction(database);
        insert(id);
        // For id 1 the commit is skipped, and the transaction's destructor rolls the insert back.
        // For id 2 it is called and must succeed.
        EXPECT_TRUE(id == 1 || transaction.commit());
    }
    EXPECT_TRUE(database.compactDatabase());
    // Opened anew so that the rows are read back through a new connection.
    ASSERT_TRUE(database.open(folder.path("test.db").c_str()));
    EXPECT_THAT(ids(), testing::ElementsAre(2));
}

// The reservation keeps another connection from beginning to write, and ends with the transaction.
TEST_F(DatabaseTest, WritersAreKeptOutOnlyOverAReadAndUntilItEnds) {
    dbBaseClass writer;
    ASSERT_TRUE(writer.open(folder.path("test.db").c_str()));
    // BEGIN IMMEDIATE asks for the write lock at once. The rollback gives it back for the next
    // probe and merely fails if nothing had begun.
    const auto writerCanBegin = [&] {
        const bool began = writer.execute("BEGIN IMMEDIATE");
        writer.execute("ROLLBACK");
        return began;
    };
    for (const bool hasRead : {false, true}) {
        // A plain BEGIN in SQLite takes no lock until the first statement, so without a read there
        // is nothing to reserve and keepWritersOut gives false.
        ASSERT_TRUE(database.execute("BEGIN"));
        if (hasRead) ids();
        EXPECT_EQ(database.keepWritersOut(), hasRead) << hasRead;
        if (hasRead) {
            EXPECT_FALSE(writerCanBegin()) << "kept out while it is held";
        }
        ASSERT_TRUE(database.execute("ROLLBACK"));
        EXPECT_TRUE(writerCanBegin()) << "a reservation outlived the transaction, " << hasRead;
    }
    EXPECT_FALSE(database.keepWritersOut()) << "no transaction";
    EXPECT_TRUE(writerCanBegin());
}

TEST_F(DatabaseTest, QuotesAreSpelledOutInStoredText) {
    EXPECT_EQ(dbBaseClass::textEncoding("'a'"), "[QUATO]a[QUATO]");
    // The spelled-out marks turn back into quotes on reading, and a NULL column reads as empty
    // text.
    dbStatement row = database.query("SELECT '[QUATO]a[QUATO]', NULL");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(dbBaseClass::getDecTextFromStmt(row, 0), "'a'");
    EXPECT_EQ(dbBaseClass::getDecTextFromStmt(row, 1), "");
}

}  // namespace
