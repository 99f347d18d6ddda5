#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <thread>

#include "engine/core/Random.h"
#include "lab/commands/Commands.h"
#include "lab/core/Player.h"
#include "lab/core/Positions.h"

namespace lab {
namespace {

constexpr int kTopLevel = AI_LEVEL_COUNT - 1;

/// Processor time, which a busy machine disturbs far less than the time of day.
double processorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// A temporary folder for books on disk, as the game has them.
class BookFolder {
public:
    BookFolder() {
        if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
    }
    ~BookFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    BookFolder(const BookFolder&) = delete;
    BookFolder& operator=(const BookFolder&) = delete;

    std::string path() const { return _path + "/"; }

private:
    std::string _path = std::filesystem::temp_directory_path() / "kivo-lab-XXXXXX";
};

// Out of line, so that a profiler can count just these: --toggle-collect='*playMiddleGame*'.
[[gnu::noinline]] void playMiddleGame(kivoBoard& board, const std::vector<KIVO::POS>& moves) {
    for (KIVO::POS move : moves) board.putDol(move);
}

void measureMoves(std::ostream& out) {
    constexpr int kRounds = 1000;
    constexpr int kMovesEach = 20;
    double seconds = 0;
    int played = 0;
    for (const kivoBoard& start : middleGames()) {
        std::vector<KIVO::POS> moves;
        for (kivoBoard board = start; moves.size() < kMovesEach && !isOver(board);
             board.putDol(moves.back())) {
            moves.push_back(casualMove(board));
        }
        const double before = processorSeconds();
        for (int round = 0; round < kRounds; ++round) {
            kivoBoard board = start;
            playMiddleGame(board, moves);
        }
        seconds += processorSeconds() - before;
        played += kRounds * static_cast<int>(moves.size());
    }
    out << "putDol: " << static_cast<int>(seconds / played * 1e9) << " ns each, over " << played << " moves"
        << std::endl;
}

void measureNodes(std::ostream& out) {
    constexpr double kSecondsEach = 1;
    constexpr double kLeastSeconds = 2;
    const BookFolder books;
    Player player(books.path());
    player.setLimits(kSecondsEach);
    // Set up before the clock starts: the first boards also fill the shape tables.
    const std::vector<kivoBoard> boards = middleGames();
    for (int level : {4, kTopLevel}) {
        player.setLevel(level);
        std::int64_t nodes = 0;
        const double before = processorSeconds();
        // The lower levels finish a board in milliseconds, so they go round the boards until the figure is
        // steady.
        do {
            for (const kivoBoard& board : boards) {
                nodes += player.ask(board).newNodes;
                player.forget();
            }
        } while (processorSeconds() - before < kLeastSeconds);
        out << "level " << level << ": " << static_cast<int>(nodes / (processorSeconds() - before))
            << " new nodes a second, freeing and saving them included" << std::endl;
    }
}

// At the real limits, the clock and the level's own rules end a search; the node budget is only a guard.
void measureStops(std::ostream& out) {
    constexpr const char* kEnds[] = {"the clock", "a proven result", "the level's rules", "the budget"};
    const BookFolder books;
    Player player(books.path());
    const std::vector<kivoBoard> boards = middleGames();
    out << "node budget " << kivoNodeHashMgr::DEFAULT_NODE_BUDGET << std::endl;
    for (int level : {kTopLevel - 1, kTopLevel}) {
        player.setLevel(level);
        std::array<int, std::size(kEnds)> counts{};
        std::int64_t mostNodes = 0;
        double longest = 0;
        for (const kivoBoard& board : boards) {
            player.forget();
            const Reply reply = player.ask(board);
            ++counts[static_cast<int>(reply.end)];
            mostNodes = std::max(mostNodes, reply.newNodes);
            longest = std::max(longest, reply.seconds);
        }
        out << "level " << level << ", " << boards.size() << " searches ended by";
        for (std::size_t end = 0; end < std::size(kEnds); ++end) {
            out << (end == 0 ? " " : ", ") << kEnds[end] << ' ' << counts[end];
        }
        out << "; at most " << mostNodes << " nodes and " << longest << " s" << std::endl;
    }
}

/// Starts a search, and answers the seconds that it takes to break it off a moment later.
double timeABreak(Player& player, const kivoBoard& board) {
    constexpr int kLongestWaitMs = 200;
    player.ai().getBestPos(0, true, board, {});
    std::this_thread::sleep_for(std::chrono::milliseconds(engine::Random::below(kLongestWaitMs)));
    const double before = engine::Clock::now();
    player.ai().thinkingBreak();
    return engine::Clock::now() - before;
}

void measureBreaks(std::ostream& out) {
    constexpr int kRounds = 5;
    const BookFolder books;
    Player player(books.path());
    player.setLevel(kTopLevel);
    double slowest = 0;
    for (const kivoBoard& board : middleGames()) {
        for (int round = 0; round < kRounds; ++round) {
            slowest = std::max(slowest, timeABreak(player, board));
        }
    }
    out << "thinkingBreak: " << slowest * 1000 << " ms at most" << std::endl;
}

void measureClearing(std::ostream& out) {
    const BookFolder books;
    Player player(books.path());
    player.setLevel(kTopLevel);
    player.ask(middleGames().front());

    kivoNodeHashMgr& table = *kivoNodeHashMgr::getInstance();
    const int nodes = table.size();
    const double start = engine::Clock::now();
    table.clearInBackground();
    const double returned = engine::Clock::now();
    table.clear();
    out << "clearing " << nodes << " nodes: the caller waits " << (returned - start) * 1000 << " ms of "
        << (engine::Clock::now() - start) * 1000 << std::endl;
}

// Level 6 on both sides with one table, as when the game also thinks during the player's turn.
void measureGame(std::ostream& out) {
    const BookFolder books;
    Player player(books.path());
    player.setLevel(kTopLevel);
    kivoBoard board;
    double slowest = 0;
    double slowestBreak = 0;
    while (!isOver(board)) {
        // Here the break meets a full table that is being freed.
        slowestBreak = std::max(slowestBreak, timeABreak(player, board));
        const Reply reply = player.ask(board);
        slowest = std::max(slowest, reply.seconds);
        board.putDol(reply.move);
        out << '.' << std::flush;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    out << "\ngame of " << board.getDolCnt() << " moves: peak memory " << usage.ru_maxrss / 1024
        << " MB, slowest reply " << slowest << " s, slowest break " << slowestBreak * 1000
        << " ms: " << board.getGiboData() << std::endl;
}

struct Benchmark {
    std::string_view name;
    void (*measure)(std::ostream&);
    bool runsUnnamed;
};

constexpr Benchmark kBenchmarks[] = {
    {"moves", measureMoves, true},    {"nodes", measureNodes, true}, {"breaks", measureBreaks, true},
    {"clear", measureClearing, true}, {"stops", measureStops, true}, {"game", measureGame, false},
};

}  // namespace

void speed(Arguments& arguments, Streams streams) {
    engine::Random::seed(arguments.seed());
    const std::optional<std::string> name = arguments.word();
    arguments.finish();
    if (name && std::ranges::count(kBenchmarks, *name, &Benchmark::name) == 0) {
        throw UsageError("unknown benchmark \"" + *name + '"');
    }
    for (const Benchmark& benchmark : kBenchmarks) {
        if (name ? benchmark.name == *name : benchmark.runsUnnamed) benchmark.measure(streams.out);
    }
}

}  // namespace lab
