/*
 * Checks the win/lose book, the best-move book and the quiz book against database files in the
 * fixture's writable directory. A boardDBData record takes up what the books hold for a position,
 * gathers results in that board's own coordinates and writes them with saveWLDB, so the tests
 * build a fresh record to see what was stored and use the raw key where the bytes matter. The
 * later tests open further connections to the same files and hold locks against the book, which
 * shows when a batch is committed, held up or given up. A Reader needs the table to be there
 * already, so the book is opened before it.
 */
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "board_ai/EngineTest.h"
#include "board_ai/books/BookBatch.h"
#include "board_ai/books/boardDBData.h"
#include "board_ai/books/kivoQuizDB.h"
#include "board_ai/keys/flipMgr.h"
#include "board_ai/search/kivoNode.h"
#include "lab/core/Records.h"

using namespace KIVO;
using lab::boardOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::UnorderedElementsAre;

namespace {

class Books : public EngineTest {
protected:
    // Called again after a save, this gives a record that has to get its results from the book,
    // not one that still remembers what was inserted into it.
    static boardDBData recordOf(const kivoBoard& board) {
        boardDBData record;
        record.init(board, true);
        return record;
    }

    // Works on a copy, so the fixture's board stays as it is. The image has a getMinHashVal(0) of
    // its own, which the batch tests use as a supply of distinct keys, although records of all the
    // images share one row.
    static kivoBoard flipped(kivoBoard board, int flip) {
        board.setFlip(flip);
        return board;
    }

    static kivoNewDB& winLoseBook() { return *kivoNewDB::getInstance(); }

    /// Writes a row in a batch of its own.
    static void insertInBatch(const boardHashData& at, const BookBlob& blob) {
        // The batch ends when this goes out of scope, so by the time the helper returns the commit
        // has gone through or is being held up by a reader.
        const BookBatch batch;
        winLoseBook().insert(at, blob);
    }

    const kivoBoard board = boardOf("77886797");
    // Initialised from board, which therefore has to be declared before it.
    const boardHashData key = board.getMinHashVal(0);
};

// Two wins at {4, 7} leave the shorter, 11 and not 13, and two losses at {7, 8} leave the longer,
// 6 and not 4. The inserts come in an order that would give 13 if the later win simply replaced
// the earlier.
TEST_F(Books, StoreResultsRelativeToTheBox) {
    boardDBData record = recordOf(board);
    record.insertWinPosInfo({11, {4, 7}});
    record.insertWinPosInfo({13, {4, 7}});
    record.insertLosePosInfo({4, {7, 8}});
    record.insertLosePosInfo({6, {7, 8}});
    record.saveWLDB(nullptr, {}, false);
    record.insertBestDB({8, 6});
    // {4, 7} is already on record as a win. Two best moves are entered, and the best-move row ends
    // up with a single byte.
    record.insertBestDB({4, 7});

    // The restart comes before the checks, so that they look at what reached the files.
    restartProcess();
    EXPECT_THAT(winLoseBook().getData(key), Optional(ElementsAre(0x81, 0xe1, 11, 1, 0x22, 6)));
    EXPECT_THAT(kivoBestDB::getInstance()->getData(key), Optional(ElementsAre(0x30)));
    EXPECT_THAT(writable.list("document/data"), ElementsAre("kivo.bin", "kivo_b.bin"));
}

TEST_F(Books, OneRowServesEveryMirrorImageForReadingAndWriting) {
    boardDBData::Results expected;
    for (int flip = 0; flip < flipMgr::FLIP_COUNT; ++flip) {
        // Each round's record has to take up what the earlier rounds stored and add to it; a save
        // that wrote its own result alone would leave one win at the end.
        boardDBData record = recordOf(flipped(board, flip));
        // The x coordinate goes up from 3 with the flip, so no two rounds enter the same point,
        // and the list read back on the unflipped board shows each round's win in that board's
        // coordinates.
        const POS win{3 + flip, 9};
        record.insertWinPosInfo({11, flipMgr::getFlipPos(flip, win)});
        record.saveWLDB(nullptr, {}, false);
        expected.push_back({11, win});
    }
    EXPECT_EQ(winLoseBook().getRowCount(), 1);
    EXPECT_EQ(recordOf(board).getWinList(), expected);
}

TEST_F(Books, MirrorImagesThatAreOpenTogetherShareTheirRow) {
    constexpr int kFlip = 5;
    const POS win = CENTER_POS + POS{1, -1};
    // Both records exist before either is saved, so the second save meets a row that was not there
    // when its record was made. It must neither add a second row nor list the win twice.
    std::array records{recordOf(board), recordOf(flipped(board, kFlip))};
    // Each image wins at its own image of the point, which is empty on its board.
    records[0].insertWinPosInfo({11, win});
    records[1].insertWinPosInfo({11, flipMgr::getFlipPos(kFlip, win)});
    for (boardDBData& record : records) record.saveWLDB(nullptr, {}, false);
    EXPECT_EQ(winLoseBook().getRowCount(), 1);
    EXPECT_THAT(recordOf(board).getWinList(), ElementsAre(kivoFinishedPos{11, win}));
}

// The stones at {7, 7} and {7, 8} are their own mirror image about the column x = 7, which maps
// {8, 8} to {6, 8}. The two wins are thus one result, stored once and given back as two points.
TEST_F(Books, ASymmetricPositionStoresOneByteForBothPoints) {
    const kivoBoard symmetric = boardOf("7778");
    boardDBData record = recordOf(symmetric);
    record.insertWinPosInfo({11, {8, 8}});
    record.insertWinPosInfo({11, {6, 8}});
    record.saveWLDB(nullptr, {}, false);
    EXPECT_THAT(winLoseBook().getData(symmetric.getMinHashVal(0)), Optional(ElementsAre(0x81, 0x02, 11, 0)));

    // The same shape lying along a row: its axis is now y = 7, so the stored win comes back as {8,
    // 6} and {8, 8}.
    boardDBData turned = recordOf(boardOf("7787"));
    EXPECT_THAT(turned.getWinList(),
                UnorderedElementsAre(kivoFinishedPos{11, {8, 6}}, kivoFinishedPos{11, {8, 8}}));
    // Both points stand on one stored entry, so removing one takes the other with it. That leaves
    // the row with nothing to say and it is deleted at once, without a call to saveWLDB.
    turned.removeWLPos({8, 6});
    EXPECT_EQ(winLoseBook().getRowCount(), 0);
}

TEST_F(Books, KeepOnlyWhatIsWorthARow) {
    const LineTotals withFour = Diagram("OXXXX").board.getHuristicValues().totals;
    const POS a{7, 8};
    const POS b{6, 6};
    PointList many{a};
    // Eleven more points beside a make twelve candidates. The table shows that two count as few
    // and twelve as many, and leaves open where the border lies.
    for (int y = 0; y < 11; ++y) many.push_back({0, y});
    // The totals are a pointer so that a case can pass null and give no line counts; the last case
    // passes those of a board with a four. In this table odd step counts are wins and even ones
    // losses.
    const struct {
        const char* what;
        boardDBData::Results results;
        PointList candidates;
        const LineTotals* totals;
        bool isStored;
    } cases[] = {
        {"a short win among few candidates", {{9, a}}, {a, b}, nullptr, false},
        {"a short win among many", {{9, a}}, many, nullptr, true},
        {"a short win that is no candidate", {{9, a}}, {b}, nullptr, true},
        {"a long win", {{11, a}}, {a}, nullptr, true},
        {"two results", {{3, a}, {4, b}}, {a, b}, nullptr, true},
        {"only losses", {{12, a}, {4, b}}, {a, b}, nullptr, false},
        {"a four on the board", {{11, a}}, {a}, &withFour, false},
    };
    for (const auto& [what, results, candidates, totals, isStored] : cases) {
        // Must come before the record is made: a row left by the case before would be taken up by
        // the new record, and its results would count beside this case's own.
        winLoseBook().remove(key);
        boardDBData record = recordOf(board);
        for (const kivoFinishedPos& result : results) {
            isWinSteps(result.steps) ? record.insertWinPosInfo(result) : record.insertLosePosInfo(result);
        }
        record.saveWLDB(totals, candidates, false);
        // The key's row is the only one this test can have, so the count is 1 when the case was
        // stored and 0 when it was not.
        EXPECT_EQ(winLoseBook().getRowCount(), int{isStored}) << what;
    }
}

TEST_F(Books, RefuseABlobThatDoesNotMatchItsCounts) {
    BookBlob tooLong(129, 0x11);
    // The first byte is that of a good row, so a refusal has to come from the rest of the blob.
    tooLong[0] = 0x81;
    for (const BookBlob& blob : {BookBlob{0x82, 0x22, 5}, BookBlob{0x81, 0x22, 5, 3, 0x11}, tooLong}) {
        // The result of the insert is not looked at; what matters is that a record made from such
        // a row comes out empty and does not read past its end.
        winLoseBook().insert(key, blob);
        EXPECT_THAT(recordOf(board).getWinList(), IsEmpty());
    }

    // This well-formed row names the same point in both its win part and its lose part. The record
    // answers with the win and does not report the loss as well.
    winLoseBook().insert(key, {0x81, 0x22, 5, 1, 0x22, 4});
    EXPECT_TRUE(recordOf(board).isWinPos({7, 8}));
    EXPECT_FALSE(recordOf(board).isLosePos({7, 8}));
    // The row is still there, but at this level a new record gives no wins from it.
    state._nGameAiLevel = 4;
    EXPECT_THAT(recordOf(board).getWinList(), IsEmpty());
}

// A game keeps every win of the book for the search to choose; only the free board goes straight for the
// shortest.
TEST_F(Books, AGameKeepsEveryBookWinAndTheFreeBoardTakesTheShortest) {
    const POS longer{8, 7};
    const POS shorter{6, 6};
    boardDBData record = recordOf(board);
    record.insertWinPosInfo({13, longer});
    record.insertWinPosInfo({11, shorter});
    record.saveWLDB(nullptr, {}, false);

    // Taken in the order the book gives them, because the candidates of the game node are compared
    // with this list further down; the assertion on the two points ignores order.
    PointList wins;
    const boardDBData stored = recordOf(board);
    for (const kivoFinishedPos& win : stored.getWinList()) wins.push_back(win.pos);
    ASSERT_EQ(setOf(wins), PointSet({longer, shorter}));
    for (TGAME_TYPE type : {TGAME_AI, TGAME_FREE_BOARD}) {
        state._nGameType = type;
        // A new node for each type, since getCandidate works out its answer under the game type
        // set just before. Both types report 11 steps, the shorter win, but only the free board
        // narrows the candidates and fills in the best line.
        kivoNode node(board);
        node.getCandidate();
        const bool isFreeBoard = type == TGAME_FREE_BOARD;
        EXPECT_EQ(node.getRawCandidates(), isFreeBoard ? PointList{shorter} : wins) << type;
        EXPECT_EQ(node.getBestLine(), isFreeBoard ? PointList{shorter} : PointList{}) << type;
        EXPECT_EQ(node.getFinishSteps(), 11) << type;
    }
}

TEST_F(Books, ABatchReachesTheFileAtItsEnd) {
    // Opens a connection of its own at each call, so it counts committed rows and not what the
    // book sees inside its transaction. The -1 sets a failed query apart from an empty table.
    const auto rowsInFile = [&] {
        dbBaseClass file;
        file.open(writable.path("document/data/kivo.bin").c_str());
        dbStatement rows = file.query("select count(*) from KIVO");
        return rows.next() ? rows.integer(0) : -1;
    };
    {
        const BookBatch batch;
        winLoseBook().insert(key, {0x81, 0x22, 5, 0});
        // The answer is 0 and not -1, so the table is already in the file while the batch's row is
        // not.
        EXPECT_EQ(rowsInFile(), 0);
    }
    EXPECT_EQ(rowsInFile(), 1);
}

/// Another connection to the win/lose book, which reads it through a transaction of its own.
class Reader {
public:
    explicit Reader(const std::string& path) {
        _connection.open(path.c_str());
        // A plain BEGIN takes no lock yet. The first select takes the shared lock, and the open
        // transaction keeps it after that statement is done.
        _connection.execute("BEGIN");
        _bReading = _connection.query("select count(*) from KIVO").next();
    }

    /// Whether it could take its read lock, which no one can while a writer has the file to itself or is
    /// waiting to.
    bool isReading() const { return _bReading; }
    int rows() const {
        dbStatement rows = _connection.query("select count(*) from KIVO");
        return rows.next() ? rows.integer(0) : -1;
    }
    // Ends the transaction and with it the shared lock. There is nothing to undo, as a Reader
    // writes nothing.
    void finish() { _connection.execute("ROLLBACK"); }

private:
    dbBaseClass _connection;
    bool _bReading = false;
};

/// Another program's exclusive hold on a book, which it lets go when told to, or by itself after a while:
/// soon enough that a reader that waited for it would find the row, and too late for one that did not.
class Holder {
public:
    explicit Holder(const std::string& path) {
        _connection.open(path.c_str());
        // An exclusive transaction shuts out the book's reads as well as its writes.
        _bHolding = _connection.execute("BEGIN EXCLUSIVE");
        _thread = std::thread([this] {
            std::unique_lock lock(_mutex);
            // The predicate covers a spurious wake-up and also a letGo() that comes before this
            // thread has begun to wait, when the notification alone would be lost.
            _letGo.wait_for(lock, std::chrono::milliseconds(1500), [this] { return _bTold; });
            _connection.execute("ROLLBACK");
        });
    }
    // Joins the thread even when a failed assertion leaves the test early; destroying a
    // std::thread that is still joinable would end the program.
    ~Holder() { letGo(); }

    bool isHolding() const { return _bHolding; }
    // Returns after the thread has rolled back, so the book is free by then. A second call, such
    // as the destructor's after an explicit one, finds nothing to join.
    void letGo() {
        {
            const std::scoped_lock lock(_mutex);
            _bTold = true;
        }
        _letGo.notify_all();
        if (_thread.joinable()) _thread.join();
    }

private:
    dbBaseClass _connection;
    bool _bHolding = false;
    std::mutex _mutex;
    std::condition_variable _letGo;
    bool _bTold = false;
    std::thread _thread;
};

TEST_F(Books, ABookThatAnotherProgramHoldsAnswersAtOnceAsNotKnown) {
    const std::string data = writable.path("document/data/");
    SQUIZ_DATA quiz{.no = 1};
    kivoQuizDB& quizzes = *kivoQuizDB::getInstance();
    ASSERT_TRUE(quizzes.insertQuizData(QUIZ_VCF, {1, 4, 7, key}));
    // Both rows are stored before any hold, so a failed read below cannot be mistaken for a row
    // that does not exist.
    ASSERT_TRUE(winLoseBook().insert(key, {0x81, 0x22, 5, 0}));
    {
        Holder holder(data + "kivo.bin");
        ASSERT_TRUE(holder.isHolding());
        // getData has three answers: nullopt when the book could not be read, an empty blob when
        // it has no such row, and the blob itself otherwise.
        EXPECT_EQ(winLoseBook().getData(key), std::nullopt);
        holder.letGo();
        EXPECT_THAT(winLoseBook().getData(key), Optional(ElementsAre(0x81, 0x22, 5, 0)));
    }
    {
        Holder holder(data + "quiz.bin");
        ASSERT_TRUE(holder.isHolding());
        EXPECT_FALSE(quizzes.getQuizData(QUIZ_VCF, quiz));
        EXPECT_EQ(quizzes.findQuizMaxNo(QUIZ_VCF), std::nullopt);
        holder.letGo();
        EXPECT_EQ(quizzes.findQuizMaxNo(QUIZ_VCF), 1);
        EXPECT_TRUE(quizzes.getQuizData(QUIZ_VCF, quiz));
    }
}

// A record that found its books held reads them again before it writes, so that what they hold is kept
// with what it adds; while they are still held it writes nothing. Each case begins with two stored results.
TEST_F(Books, ARecordWritesNoRowOverOnTheWordOfAReadThatFoundItsBookBusy) {
    const std::string data = writable.path("document/data/");
    const std::array<POS, 2> stored{POS{4, 7}, POS{8, 6}};
    const std::array<POS, 2> storedBest{POS{5, 7}, POS{10, 8}};
    const POS found{10, 7};
    const POS foundBest{6, 8};
    const auto storeTwo = [&] {
        // Clears both rows first, since a case that adds its results would otherwise leave three
        // for the next to begin with.
        winLoseBook().remove(key);
        kivoBestDB::getInstance()->remove(key);
        boardDBData record = recordOf(board);
        for (POS pos : stored) record.insertWinPosInfo({11, pos});
        for (POS pos : storedBest) record.insertBestDB(pos);
        record.saveWLDB(nullptr, {}, true);
    };
    const auto bestMoves = [&] {
        const PointSet best = recordOf(board).getBestPosSet();
        return std::vector<POS>(best.begin(), best.end());
    };
    struct Case {
        const char* name;
        bool inBatch;
        bool heldToTheEnd;
    };
    for (const Case& test :
         {Case{"alone", false, false}, Case{"at the start of a batch", true, false},
          Case{"held to the end", false, true}, Case{"held to the end of a batch", true, true}}) {
        storeTwo();
        {
            // Declared before the holders and the record, so it is destroyed after them: the batch
            // ends when both files are free again, even in the cases held to the end.
            std::optional<BookBatch> batch;
            if (test.inBatch) batch.emplace();
            Holder winLose(data + "kivo.bin");
            Holder best(data + "kivo_b.bin");
            ASSERT_TRUE(winLose.isHolding() && best.isHolding()) << test.name;
            boardDBData record = recordOf(board);
            // The empty list means that the read failed, not that the position has no results.
            // Saving on the strength of it would replace the two stored wins with the one found
            // here.
            EXPECT_THAT(record.getWinList(), IsEmpty()) << test.name;
            if (!test.heldToTheEnd) {
                winLose.letGo();
                best.letGo();
            }
            record.insertWinPosInfo({13, found});
            record.saveWLDB(nullptr, {}, true);
            record.insertBestDB(foundBest);
        }
        const kivoFinishedPos first{11, stored[0]}, second{11, stored[1]}, added{13, found};
        // Held to the end, the rows keep their two stored entries. Let go before the save, they
        // hold three: the wins of 11, 11 and 13 steps, and three best moves.
        if (test.heldToTheEnd) {
            EXPECT_THAT(recordOf(board).getWinList(), UnorderedElementsAre(first, second)) << test.name;
            EXPECT_THAT(bestMoves(), UnorderedElementsAre(storedBest[0], storedBest[1])) << test.name;
        } else {
            EXPECT_THAT(recordOf(board).getWinList(), UnorderedElementsAre(first, second, added))
                << test.name;
            EXPECT_THAT(bestMoves(), UnorderedElementsAre(storedBest[0], storedBest[1], foundBest))
                << test.name;
        }
    }
}

TEST_F(Books, ABookHeldWhenItIsFirstOpenedIsOpenedAgainOnceItIsLetGo) {
    const std::string path = writable.path("document/data/kivo.bin");
    // The other connection opens the file before the book has had a chance to, so the directory
    // has to be made here.
    std::filesystem::create_directories(writable.path("document/data"));
    dbBaseClass other;
    other.open(path.c_str());
    other.execute("CREATE TABLE KIVO ( hash blob, wl blob ); CREATE UNIQUE INDEX KIVO_UIDX2 ON KIVO (hash)");
    ASSERT_TRUE(other.execute("BEGIN EXCLUSIVE"));
    EXPECT_FALSE(winLoseBook().insert(key, {0x81, 0x22, 5, 0}));
    // A count of 0 is also what a book that cannot be opened answers.
    EXPECT_EQ(winLoseBook().getRowCount(), 0);
    other.execute("ROLLBACK");
    EXPECT_TRUE(winLoseBook().insert(key, {0x81, 0x22, 5, 0}));
    EXPECT_EQ(Reader(path).rows(), 1);
}

TEST_F(Books, ABatchThatAReaderHoldsUpIsCommittedWithTheNext) {
    const std::string path = writable.path("document/data/kivo.bin");
    // Opens the book, so that the file and its table exist before the Reader selects from it;
    // otherwise the Reader would get no lock and hold nothing up.
    winLoseBook().getRowCount();
    Reader reader(path);
    insertInBatch(key, {0x81, 0x22, 5, 0});
    EXPECT_TRUE(winLoseBook().inTransaction());
    reader.finish();
    // A different key, so that the two batches make two rows and the final count shows that both
    // were committed.
    insertInBatch(flipped(board, 1).getMinHashVal(0), {0x81, 0x22, 7, 0});
    EXPECT_FALSE(winLoseBook().inTransaction());
    EXPECT_EQ(Reader(path).rows(), 2);
}

// The book reads what a held-up batch wrote; the first write after the readers have let go commits it
// rather than being refused.
TEST_F(Books, AHeldUpBatchIsReadAsWrittenAndCommittedByTheNextWrite) {
    const std::string path = writable.path("document/data/kivo.bin");
    winLoseBook().getRowCount();
    Reader reader(path);
    insertInBatch(key, {0x81, 0x22, 5, 0});
    EXPECT_THAT(winLoseBook().getData(key), Optional(ElementsAre(0x81, 0x22, 5, 0)));
    reader.finish();

    // A single write with no batch around it: it commits its own row together with the one held
    // up.
    EXPECT_TRUE(winLoseBook().insert(flipped(board, 1).getMinHashVal(0), {0x81, 0x22, 7, 0}));
    EXPECT_FALSE(winLoseBook().inTransaction());
    EXPECT_EQ(Reader(path).rows(), 2);
}

/// Waits, within a generous bound, for another program to be able to read the book again.
bool becomesReadable(const std::string& path) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The temporary Reader lasts for one look. Kept any longer, its own shared lock could hold up
    // the very commit that is being waited for.
    while (!Reader(path).isReading()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

/// A book of its own, so that a test can see what it leaves behind when it goes.
class OwnBook : public PositionBook {
public:
    // Uses the win/lose book's schema, so that Reader's query on KIVO works on this file too.
    explicit OwnBook(const std::string& path) : PositionBook(kivoNewDB::SCHEMA) { init(path); }
};

// A commit that waits for readers keeps new ones out of the file; once the readers that held it up have let
// go it goes through by itself, with no later write of the game, even while a batch is under way: a batch
// that begins meanwhile keeps its rows in memory until it ends. A write that fails gives up only its own
// batch.
TEST_F(Books, AHeldUpCommitGoesThroughOnceItsReadersLetGoAndAFailedWriteUndoesOnlyItsOwnBatch) {
    const std::string path = writable.path("document/data/own.bin");
    std::filesystem::create_directories(writable.path("document/data"));
    OwnBook book(path);
    const auto keyAt = [&](int flip) { return flipped(board, flip).getMinHashVal(0); };
    const BookBlob refused{0x81, 0x22, 9, 0};
    // The trigger's literal spells out the bytes of refused, and the two must be changed together.
    // RAISE(ABORT) undoes the one statement and leaves the transaction open, so giving up the rest
    // of the batch is left to the book.
    ASSERT_TRUE(
        book.execute("CREATE TRIGGER refuse BEFORE INSERT ON KIVO WHEN NEW.wl = x'81220900' "
                     "BEGIN SELECT RAISE(ABORT, 'no'); END"));
    const auto rowsThere = [&] {
        std::vector<int> there;
        for (int flip = 0; flip < flipMgr::FLIP_COUNT; ++flip) {
            // A failed read and a missing row both count as not there.
            if (!book.getData(keyAt(flip)).value_or(BookBlob()).empty()) there.push_back(flip);
        }
        return there;
    };
    Reader reader(path);
    book.beginBatch();
    book.insert(keyAt(0), {0x81, 0x22, 5, 0});
    book.insert(keyAt(1), {0x81, 0x22, 5, 0});
    book.endBatch();
    ASSERT_TRUE(book.inTransaction());
    EXPECT_FALSE(Reader(path).isReading()) << "the commit keeps new readers out";

    // A batch given up whole at its end, beside the held-up commit, which it leaves as it was.
    book.beginBatch();
    EXPECT_TRUE(book.insert(keyAt(2), {0x81, 0x22, 7, 0}));
    // Accepted for now: beside a held-up commit the batch's rows stay in memory, so the trigger
    // meets this one when the batch ends. Key 2 is then given up along with it, while 0 and 1
    // stay.
    EXPECT_TRUE(book.insert(keyAt(3), refused));
    EXPECT_THAT(book.getData(keyAt(2)), Optional(ElementsAre(0x81, 0x22, 7, 0))) << "a batch reads its rows";
    book.endBatch();
    EXPECT_TRUE(book.inTransaction());
    EXPECT_THAT(rowsThere(), ElementsAre(0, 1));
    // Outside a batch the row goes to the database at once, so the refusal shows in the result.
    EXPECT_FALSE(book.insert(keyAt(5), refused));
    EXPECT_TRUE(book.insert(keyAt(6), {0x81, 0x22, 7, 0})) << "a single write joins the held-up commit";

    book.beginBatch();
    EXPECT_TRUE(book.insert(keyAt(7), {0x81, 0x22, 7, 0}));
    reader.finish();
    ASSERT_TRUE(becomesReadable(path)) << "the batch under way kept the commit waiting";
    // Keys 0, 1 and 6. Key 7 is still in the memory of the open batch and makes the fourth row
    // after endBatch.
    EXPECT_EQ(Reader(path).rows(), 3);
    book.endBatch();
    EXPECT_FALSE(book.inTransaction());
    EXPECT_EQ(Reader(path).rows(), 4);
    EXPECT_THAT(rowsThere(), ElementsAre(0, 1, 6, 7));
}

// The same commit goes through with no one writing to it after its readers let go.
TEST_F(Books, AHeldUpCommitGoesThroughByItselfOnceItsReadersLetGo) {
    const std::string path = writable.path("document/data/kivo.bin");
    winLoseBook().getRowCount();
    Reader reader(path);
    insertInBatch(key, {0x81, 0x22, 5, 0});
    ASSERT_TRUE(winLoseBook().inTransaction());
    reader.finish();
    ASSERT_TRUE(becomesReadable(path));
    EXPECT_FALSE(winLoseBook().inTransaction());
    EXPECT_EQ(Reader(path).rows(), 1);
}

TEST_F(Books, WhatABatchWroteIsCommittedOrGivenUpWhole) {
    const std::string path = writable.path("document/data/own.bin");
    std::filesystem::create_directories(writable.path("document/data"));
    const boardHashData other = flipped(board, 1).getMinHashVal(0);
    const auto writeBatch = [&](OwnBook& book) {
        book.beginBatch();
        book.insert(key, {0x81, 0x22, 5, 0});
        book.insert(other, {0x81, 0x22, 7, 0});
        book.endBatch();
    };
    {
        // Kept by the book's last commit, once the reader that held it up has let go.
        OwnBook book(path);
        Reader reader(path);
        writeBatch(book);
        ASSERT_TRUE(book.inTransaction());
        reader.finish();
    }
    EXPECT_EQ(Reader(path).rows(), 2);
    {
        // Given up whole when the reader holds on to the end.
        std::optional<Reader> reader;
        // Declared before the book so that it outlives it: the book's last attempt to commit, as
        // it is destroyed, still meets the reader's lock.
        OwnBook book(path);
        // Removes the rows kept by the block above, so that a final count of 0 can show the batch
        // was dropped. This has to come before the reader takes its lock, or the removals would be
        // held up too.
        book.remove(key);
        book.remove(other);
        reader.emplace(path);
        writeBatch(book);
    }
    EXPECT_EQ(Reader(path).rows(), 0);
    {
        // A write that finds another program writing gives up what the batch wrote before it, and after.
        OwnBook book(path);
        dbBaseClass writer;
        writer.open(path.c_str());
        // An immediate transaction reserves the writing but still lets others read, so getData
        // finds the row missing and does not answer nullopt.
        ASSERT_TRUE(writer.execute("BEGIN IMMEDIATE"));
        book.beginBatch();
        EXPECT_THAT(book.getData(key), Optional(IsEmpty()));
        // With no held-up commit beside it, the batch writes through to the database, so the
        // failure shows here and not at its end.
        EXPECT_FALSE(book.insert(key, {0x81, 0x22, 5, 0}));
        ASSERT_TRUE(writer.execute("COMMIT"));
        // The writer has finished and the file is free, yet the batch stays given up; accepting
        // this row would store half a batch.
        EXPECT_FALSE(book.insert(other, {0x81, 0x22, 7, 0}));
        book.endBatch();
        EXPECT_FALSE(book.inTransaction());
        EXPECT_TRUE(book.insert(other, {0x81, 0x22, 7, 0})) << "the next batch writes again";
    }
    EXPECT_EQ(Reader(path).rows(), 1);
}

TEST_F(Books, DamagedFilesReadAsEmptyUntilTheyAreReplaced) {
    for (const char* name : {"kivo.bin", "kivo_b.bin", "quiz.bin"}) {
        writable.write(std::string("document/data/") + name, std::string(4096, 'x'));
    }
    boardDBData record = recordOf(board);
    EXPECT_THAT(record.getWinList(), IsEmpty());
    record.insertWinPosInfo({11, {7, 8}});
    record.saveWLDB(nullptr, {}, true);
    EXPECT_EQ(winLoseBook().getRowCount(), 0);
    SQUIZ_DATA quiz{.no = 1};
    EXPECT_EQ(kivoQuizDB::getInstance()->getQuizMaxNo(QUIZ_VCF), 0);
    EXPECT_FALSE(kivoQuizDB::getInstance()->getQuizData(QUIZ_VCF, quiz));

    // SQLite takes an empty file for a new database, so init() can set up the table again.
    writable.write("document/data/kivo.bin", "");
    EXPECT_TRUE(winLoseBook().init());
    // The same record as before: it still has the win that the damaged file could not take, and
    // now stores it.
    record.saveWLDB(nullptr, {}, true);
    EXPECT_EQ(winLoseBook().getRowCount(), 1);
}

TEST_F(Books, QuizzesAreReadByTypeAndNumber) {
    kivoQuizDB& quizzes = *kivoQuizDB::getInstance();
    EXPECT_EQ(quizzes.getQuizMaxNo(QUIZ_IVC), 0);
    EXPECT_TRUE(quizzes.insertQuizData(QUIZ_IVC, {1, 4, 7, key}));
    // A new number with a position that is already there is refused.
    EXPECT_FALSE(quizzes.insertQuizData(QUIZ_IVC, {2, 4, 7, key}));
    quizzes.insertQuizData(QUIZ_IVC, {2, 2, 0, boardOf("7788").getMinHashVal(0)});
    // Goes round insertQuizData to plant two rows whose position is malformed. They still count
    // towards the highest number, which is 4.
    quizzes.execute("insert into QUIZ_IVC values (3, 1, 5, x'330040'), (4, 1, 5, zeroblob(129))");
    EXPECT_EQ(quizzes.getQuizMaxNo(QUIZ_IVC), 4);
    EXPECT_EQ(quizzes.getQuizMaxNo(QUIZ_VCT), 0);
    EXPECT_EQ(quizzes.getQuizMaxNo(7), 0);

    SQUIZ_DATA quiz{.no = 1};
    EXPECT_TRUE(quizzes.getQuizData(QUIZ_IVC, quiz));
    EXPECT_EQ(std::tie(quiz.dcnt, quiz.step, quiz.hash), std::tuple(4, 7, key));
    quiz.no = 2;
    // A quiz without steps is refused, but its other fields are filled in; getInvincibleData
    // accepts the same row, as it does not ask for steps.
    EXPECT_FALSE(quizzes.getQuizData(QUIZ_IVC, quiz)) << "no steps";
    EXPECT_EQ(quiz.dcnt, 2);
    EXPECT_TRUE(quizzes.getInvincibleData(2, quiz.hash));
    // Numbers 3 and 4 have malformed positions and 5 has no row. Each must leave the hash empty,
    // so that the position from quiz 2 is not taken for theirs.
    for (int no : {3, 4, 5}) {
        quiz.no = no;
        EXPECT_FALSE(quizzes.getQuizData(QUIZ_IVC, quiz));
        EXPECT_FALSE(quizzes.getInvincibleData(no, quiz.hash));
        EXPECT_TRUE(quiz.hash.empty());
    }
}

}  // namespace
