// The game is killed at random moments, KIVO_KILLS times as it writes its stores and as many times in the
// middle of games, and its disk runs full. Each life of the game is a child process; the suite's name has
// GoogleTest run it before any other has started a thread.

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <thread>

#include "_common/storage/PathManager.h"
#include "_common/storage/ZumbraUserDefaultManager.h"
#include "board_ai/books/BookBatch.h"
#include "board_ai/search/kivoNodeHashMgr.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "game/data/moreDataMgr.h"
#include "game/overlays/gameStartAniLayer.h"
#include "game/overlays/resultBtnLayer.h"
#include "game/startup/GameData.h"
#include "game/startup/mainScene.h"
#include "robustness/support/Round.h"
#include "services/local/screen/Dialog.h"
#include "support/game/PlayTest.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using std::chrono::steady_clock;

namespace {

constexpr int kFewKills = 6;
constexpr engine::Size kWindow{320, 480};
constexpr int kBookRows = 40;
constexpr const char* kSettingKey = "edition";

/// The levels that extend the books while they play, with a search that keeps games short.
constexpr std::array kBookLevels{5, 6};
constexpr int kPlayNodeBudget = 300;
/// The rewinds that a player who has none left is given, so that every game uses one.
constexpr unsigned kRewindsGiven = 10;

/// What the game is busy with. The first four are the stores, each of which holds a number: its edition.
/// The last four are the moments of a game against the computer: a stone placed and the computer's answer,
/// which writes the books; the last move, which stores the record and the result; what follows, until the
/// menu, which awards points; and a rewind used.
enum Work {
    kProfile,
    kRecords,
    kSettings,
    kBook,
    kInstalling,
    kStarting,
    kStone,
    kLastMove,
    kEnding,
    kItem,
    kWorkCount
};
constexpr std::array kStores{kProfile, kRecords, kSettings, kBook};
constexpr std::array kWorkNames{"profile", "records", "settings",  "book",   "installation",
                                "start",   "stone",   "last move", "ending", "item"};
/// The moments of a game, one after the other the target of a kill, and how long after the start of each a
/// kill comes at most: what they write, they write early on.
constexpr std::array kMoments{kStone, kLastMove, kEnding, kItem};
constexpr std::array kMomentSeconds{0.2, 0.05, 0.1, 0.01};
/// Should a life not reach its moment in this time, it is killed all the same.
constexpr auto kMostWait = 5s;

/// What games leave in the player's data, as one life has last seen it saved.
struct Tally {
    int records = 0;
    int games = 0;
    int rewinds = 0;
    int points = 0;
};

/// What one life leaves to the next, and to the test, in memory that they share.
struct Ledger {
    /// For each store, the last edition that is known to have been written whole.
    std::array<std::atomic<int>, kStores.size()> edition{};
    /// An installation has begun, which takes the book back to its first edition.
    std::atomic<bool> bookMayBeNew = false;
    std::atomic<Work> work = kStarting;
    /// What games left, as last seen saved, once a life has seen it.
    std::atomic<bool> playedSeen = false;
    std::atomic<int> records = 0;
    std::atomic<int> games = 0;
    std::atomic<int> rewinds = 0;
    std::atomic<int> points = 0;

    Tally played() const { return {records, games, rewinds, points}; }
    void notePlayed(const Tally& tally) {
        records = tally.records;
        games = tally.games;
        rewinds = tally.rewinds;
        points = tally.points;
    }
};

Tally tallyOfPlay() {
    const GameManager& game = gameManager();
    int games = 0;
    for (const userGameData& level : game.aiGameData) games += static_cast<int>(level.getTotalCnt());
    return {.records = static_cast<int>(moreDataMgr::getInstance()->getGiboList().size()),
            .games = games,
            .rewinds = static_cast<int>(game.itemUndo),
            .points = static_cast<int>(game.itemPoint)};
}

/// Whether the computer, to move, can make five at once.
bool canWinAtOnce(const kivoBoard& board) {
    for (int code = 0; code < KIVO::CODE_COUNT; ++code) {
        kivoBoard after = board;
        after.setListener({});
        const KIVO::POS pos = KIVO::POS::fromCode(code);
        if (!pos.isInvalid() && after.putDol(pos) && after.getWinner() != KIVO::DOL_INVALID) return true;
    }
    return false;
}

boardHashData bookKey(int row) {
    return boardHashData::ofEmptyBox({1 + row % KIVO::BOARD_SIZE, 1 + row / KIVO::BOARD_SIZE});
}

void writeBook(int edition) {
    std::string text = std::to_string(edition);
    text.resize(PositionBook::MAX_BLOB_SIZE, ' ');
    const BookBatch batch;
    for (int row = 0; row < kBookRows; ++row)
        kivoNewDB::getInstance()->insert(bookKey(row), {text.begin(), text.end()});
}

int readBook() {
    const std::optional<BookBlob> first = kivoNewDB::getInstance()->getData(bookKey(0));
    for (int row = 1; row < kBookRows; ++row) {
        EXPECT_EQ(kivoNewDB::getInstance()->getData(bookKey(row)), first) << "half of a batch was written";
    }
    const BookBlob text = first.value_or(BookBlob());
    return text.empty() ? 0 : std::stoi(std::string(text.begin(), text.end()));
}

void writeStore(Work store, int edition) {
    if (store == kProfile) {
        gameManager().itemPoint = static_cast<unsigned>(edition);
        gameManager().saveAllData();
    } else if (store == kRecords) {
        moreDataMgr::getInstance()->addGameResultAI({.ail = 0, .or_ = edition, .od = "777888"}, true);
    } else if (store == kSettings) {
        ZumbraUserDefaultManager::setIntegerForKey(kSettingKey, edition);
        ZumbraUserDefaultManager::flush();
    } else {
        writeBook(edition);
    }
}

int readStore(Work store) {
    if (store == kProfile) return static_cast<int>(gameManager().itemPoint);
    if (store == kSettings) return ZumbraUserDefaultManager::getIntegerForKey(kSettingKey, 0);
    if (store == kBook) return readBook();
    const moreDataMgr::GiboList& records = moreDataMgr::getInstance()->getGiboList();
    return records.empty() ? 0 : records.back().or_;
}

void expectSoundData() {
    EXPECT_TRUE(GameData::isCurrent());
    EXPECT_THAT(gameManager()._nQuizMaxNo, testing::Each(testing::Gt(0)));
    for (DataFile* file : std::initializer_list<DataFile*>{
             kivoNewDB::getInstance(), kivoBestDB::getInstance(), kivoQuizDB::getInstance()}) {
        EXPECT_TRUE(file->init());
        dbStatement check = file->query("PRAGMA integrity_check");
        EXPECT_EQ(check.next() ? check.text(0) : "unreadable", "ok");
    }
}

/// No file may grow beyond a size, for as long as this object lives.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

void printDeaths(int kills, const std::array<int, kWorkCount>& deaths) {
    std::cout << kills << " kills, seed " << roundLength("KIVO_SEED", 1) << ":";
    for (int work = 0; work < kWorkCount; ++work) {
        if (deaths[work] > 0) std::cout << ' ' << kWorkNames[work] << ' ' << deaths[work];
    }
    std::cout << '\n';
}

class SuddenDeathTest : public PlayTest {
protected:
    ~SuddenDeathTest() override { munmap(&ledger, sizeof ledger); }

    pid_t spawn(const std::function<void()>& life) {
        ledger.work = kStarting;
        std::fflush(stdout);
        const pid_t child = fork();
        if (child != 0) return child;
        // Or an install id that was lost would simply be drawn again.
        engine::Random::seed(static_cast<std::uint64_t>(getpid()));
        life();
        exitLife();
    }

    [[noreturn]] static void exitLife() {
        std::fflush(stdout);
        _exit(HasFailure());
    }

    static int statusOf(pid_t child) {
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    void live(const std::function<void()>& life) { EXPECT_EQ(statusOf(spawn(life)), 0); }

    /// Starts the game, and expects each store to hold the last edition or the one that was being written.
    void startAndInspect() {
        start(kWindow);
        expectSoundData();
        for (const Work store : kStores) {
            const int found = readStore(store);
            const int last = ledger.edition[store];
            const bool installedAnew = store == kBook && ledger.bookMayBeNew && found == 0;
            EXPECT_TRUE(found == last || found == last + 1 || installedAnew)
                << "the " << kWorkNames[store] << " went from edition " << last << " to " << found;
            ledger.edition[store] = found;
        }
        if (ledger.bookMayBeNew) discardKeptBooks();
        ledger.bookMayBeNew = false;
        expectNothingKeptAsBad();
        if (HasFailure()) exitLife();
    }

    /// A new installation keeps the books that play extended aside, which the player may throw away.
    void discardKeptBooks() const {
        for (const std::string& name : writable.list("document/data")) {
            if (name.starts_with("kivo") && name.ends_with(".bad"))
                fs::remove(writable.path("document/data/" + name));
        }
    }

    void expectNothingKeptAsBad() const {
        for (const fs::path& file : fs::recursive_directory_iterator(writable.path())) {
            EXPECT_NE(file.extension(), ".bad") << file;
        }
    }

    /// Starts the game, and expects what games leave to be as last saved, or as the game was saving it.
    void startAndInspectPlay() {
        start(kWindow);
        expectSoundData();
        expectNothingKeptAsBad();
        const Tally found = tallyOfPlay();
        const Tally last = ledger.playedSeen ? ledger.played() : found;
        const int recordAdded = std::min(last.records + 1, moreDataMgr::MAX_UNLOCKED_RECORDS);
        EXPECT_TRUE(found.records == last.records || found.records == recordAdded)
            << "records went from " << last.records << " to " << found.records;
        EXPECT_TRUE(found.games == last.games || found.games == last.games + 1)
            << "games went from " << last.games << " to " << found.games;
        const bool given = last.rewinds == 0 && found.rewinds == static_cast<int>(kRewindsGiven);
        EXPECT_TRUE(found.rewinds == last.rewinds || found.rewinds == last.rewinds - 1 || given)
            << "rewinds went from " << last.rewinds << " to " << found.rewinds;
        EXPECT_GE(found.points, last.points);
        ledger.notePlayed(found);
        ledger.playedSeen = true;
        if (HasFailure()) exitLife();
    }

    [[noreturn]] void playForever() {
        startAndInspectPlay();
        kivoNodeHashMgr::getInstance()->setNodeBudget(kPlayNodeBudget);
        for (int number = 0;; ++number) {
            playGame(kBookLevels[number % kBookLevels.size()]);
            if (HasFailure()) exitLife();
        }
    }

    /// From the menu to the menu, with a rewind early in the game.
    void playGame(int level) {
        if (gameManager().itemUndo == 0) {
            gameManager().itemUndo = kRewindsGiven;
            gameManager().saveAllData();
            ledger.notePlayed(tallyOfPlay());
        }
        gameManager().AiLevel = level;
        ASSERT_TRUE(gameManager().startGame(TGAME_AI));
        driver->frame();
        awaitMyTurn();
        for (int turn = 0; !scene().isGameOver() && !HasFailure(); ++turn) {
            if (turn == 3) {
                useRewind();
                continue;
            }
            const int stones = board().getDolCnt();
            put(players::careless(board()));
            ASSERT_GT(board().getDolCnt(), stones);
            ledger.work = canWinAtOnce(board()) ? kLastMove : kStone;
            awaitMyTurn();
            ledger.notePlayed(tallyOfPlay());
        }
        ledger.work = kEnding;
        waitForResultButtons();
        // The points come after the result has been shown.
        advance(3);
        leaveGame();
        ledger.notePlayed(tallyOfPlay());
    }

    /// Lets the computer's clock run, which ends its search as it would end in play.
    void awaitMyTurn() {
        ASSERT_TRUE(driver->advanceUntil(
            [this] {
                return scene().isGameOver() ||
                       (board().getTurn() == gameManager()._nMyDolType && !driver->find<gameStartAniLayer>());
            },
            60));
    }

    void useRewind() {
        ledger.work = kItem;
        tapButton(badgeButton::UNDO);
        advance(5);
        ledger.notePlayed(tallyOfPlay());
    }

    void leaveGame() {
        for (int tries = 0; !mainScene::_this; ++tries) {
            ASSERT_LT(tries, 100) << testing::PrintToString(driver->texts());
            if (driver->find<services::Dialog>()) {
                driver->back();
            } else if (const woodTextButton* exit = findButton(woodTextButton::EXIT)) {
                driver->tap(exit);
            }
            advance(0.2);
        }
        waitForMenu();
    }

    void writeEachStore() {
        for (const Work store : kStores) {
            ledger.work = store;
            writeStore(store, ledger.edition[store] + 1);
            ++ledger.edition[store];
        }
    }

    void outdateData() {
        ledger.bookMayBeNew = true;
        engine::files::write(PathManager::getInstance()->getDocumentPath("data/") + "version", "1.2");
    }

    void installAnew() {
        ledger.work = kInstalling;
        outdateData();
        GameData::installIfNeeded();
        discardKeptBooks();
        ledger.edition[kBook] = 0;
        ledger.bookMayBeNew = false;
    }

    [[noreturn]] void workForever() {
        startAndInspect();
        for (int turn = 1;; ++turn) {
            writeEachStore();
            if (turn % 3 == 0) installAnew();
        }
    }

    /// Waits until the child has started, or died, and answers how long that took.
    steady_clock::duration awaitStart(pid_t child) const {
        const auto begin = steady_clock::now();
        siginfo_t death{};
        while (ledger.work == kStarting && death.si_pid == 0) {
            std::this_thread::sleep_for(1ms);
            waitid(P_PID, static_cast<id_t>(child), &death, WEXITED | WNOHANG | WNOWAIT);
        }
        return steady_clock::now() - begin;
    }

    /// Waits until the child is busy with that work, or has died, or has taken too long to come to it.
    void awaitWork(pid_t child, Work work) const {
        const auto end = steady_clock::now() + kMostWait;
        siginfo_t death{};
        while (ledger.work != work && death.si_pid == 0 && steady_clock::now() < end) {
            std::this_thread::sleep_for(100us);
            waitid(P_PID, static_cast<id_t>(child), &death, WEXITED | WNOHANG | WNOWAIT);
        }
    }

    void wipeDevice() {
        for (const std::string& name : writable.list()) fs::remove_all(writable.path(name));
        new (&ledger) Ledger;
    }

    Ledger& ledger = *new (
        mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Ledger;
};

TEST_F(SuddenDeathTest, EveryRestartFindsTheOldDataOrTheNew) {
    Dice dice;
    std::array<int, kWorkCount> deaths{};
    steady_clock::duration startTime{};
    const int kills = roundLength("KIVO_KILLS", kFewKills);
    for (int number = 0; number < kills; ++number) {
        // A third are killed as they start, and of those a third in the very first start on their device.
        const bool whileStarting = number % 3 == 1;
        if (number % 9 == 1) wipeDevice();
        const pid_t child = spawn([this] { workForever(); });
        if (!whileStarting) startTime = awaitStart(child);
        std::this_thread::sleep_for((whileStarting ? startTime : 200ms) * dice.between(0, 1));
        kill(child, SIGKILL);
        ASSERT_EQ(statusOf(child), SIGKILL) << "life " << number << " ended by itself";
        ++deaths[ledger.work];
    }
    live([this] { startAndInspect(); });

    printDeaths(kills, deaths);
}

TEST_F(SuddenDeathTest, EveryRestartInTheMiddleOfGamesFindsTheOldDataOrTheNewAndPlaysOn) {
    Dice dice;
    std::array<int, kWorkCount> deaths{};
    const int kills = roundLength("KIVO_KILLS", kFewKills);
    for (int number = 0; number < kills; ++number) {
        const pid_t child = spawn([this] { playForever(); });
        const std::size_t moment = static_cast<std::size_t>(number) % kMoments.size();
        awaitWork(child, kMoments[moment]);
        std::this_thread::sleep_for(std::chrono::duration<double>(dice.between(0, kMomentSeconds[moment])));
        kill(child, SIGKILL);
        ASSERT_EQ(statusOf(child), SIGKILL) << "life " << number << " ended by itself";
        ++deaths[ledger.work];
    }
    live([this] {
        startAndInspectPlay();
        playGame(kBookLevels.front());
    });
    printDeaths(kills, deaths);
}

TEST_F(SuddenDeathTest, DraftsOfInterruptedWritesDoNotPileUp) {
    const auto dieWriting = [this] {
        engine::files::setWriteFault(
            [](auto step) { return step == engine::files::WriteStep::Rename && raise(SIGKILL); });
        engine::files::write(writable.path("save"), "new");
    };
    for (int life = 0; life < 3; ++life) ASSERT_EQ(statusOf(spawn(dieWriting)), SIGKILL);

    ASSERT_TRUE(engine::files::write(writable.path("save"), "x"));
    EXPECT_THAT(writable.list(), testing::ElementsAre("save"));
    EXPECT_EQ(writable.read("save"), "x");
}

TEST_F(SuddenDeathTest, AFullDiskLosesNothingThatWasSaved) {
    // From nothing at all, over part of a save file, to part of a book's journal.
    for (const rlim_t room : {0, 300, 9000}) {
        live([&] {
            startAndInspect();
            writeEachStore();
            const FullDisk disk(room);
            for (const Work store : kStores) writeStore(store, ledger.edition[store] + 1);
            if (room == 0) outdateData();
            restart();
        });
    }
    live([this] { startAndInspect(); });
}

TEST_F(SuddenDeathTest, WhatIsSavedAfterAFirstStartOnAFullDiskIsKept) {
    live([this] {
        {
            const FullDisk disk(0);
            start(kWindow);
        }
        writeStore(kProfile, ++ledger.edition[kProfile]);
    });
    live([this] { startAndInspect(); });
}

}  // namespace
