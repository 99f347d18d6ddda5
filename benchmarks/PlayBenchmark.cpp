// The game screen's share of the main thread. The window is a few pixels large, so that rasterising counts
// for nothing; with Mesa, GALLIUM_NOOP=1 also takes the software driver's other work out of the frame times.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "_common/storage/PathManager.h"
#include "_common/storage/dbBaseClass.h"
#include "board_ai/board/GameRecord.h"
#include "board_ai/search/kivoNodeHashMgr.h"
#include "engine/core/Clock.h"
#include "game/board/clippingBoard.h"
#include "support/game/PlayTest.h"

namespace {

constexpr engine::Size kTinyWindow{9, 16};
constexpr int kStones = 100;
constexpr std::chrono::milliseconds kFramePause{16};

/// A long game in which nobody makes five.
std::vector<KIVO::POS> longGame() {
    kivoBoard board;
    board.putDol(KIVO::CENTER_POS);
    while (board.getDolCnt() < kStones) board.putDol(players::stubborn(board));
    return board.getMoves();
}

class Table : public PlayTest {
public:
    explicit Table(int level) {
        start(kTinyWindow);
        gameManager().AiLevel = level;
        startGame(TGAME_AI);
        waitForMyTurn();
    }

    void showNumberedStones() {
        area().stopAiThink();
        area().setZoomScale(1);
        area().showOrderNum(true);
        area().resetGibo(longGame(), kStones);
    }

    /// No time passes, so that the move clock never ends the game.
    void frame() {
        driver->director().advance(0);
        driver->director().draw();
    }

    /// Plays in real time, moving after the computer has pondered for a while. Answers the longest time, in
    /// milliseconds, that a frame or a move kept the main thread.
    double playInRealTime(int moves) {
        constexpr int kPonderFrames = 120;
        kivoNodeHashMgr::getInstance()->setNodeBudget(kivoNodeHashMgr::DEFAULT_NODE_BUDGET);
        frame();
        engine::Clock::follow();
        for (int move = 0; move < moves && !scene().isGameOver(); ++move) {
            const KIVO::POS pos = players::stubborn(board());
            timed([pos] { area().putDolOnlineOp(pos); });
            while (board().getTurn() != gameManager()._nMyDolType && !scene().isGameOver()) timedFrame();
            for (int i = 0; i < kPonderFrames; ++i) timedFrame();
        }
        timed([] { area().undo(2); });
        return _longest;
    }

private:
    void TestBody() override {}

    void timed(const std::function<void()>& work) {
        const double began = engine::Clock::now();
        work();
        _longest = std::max(_longest, (engine::Clock::now() - began) * 1000);
    }

    void timedFrame() {
        timed([this] { frame(); });
        std::this_thread::sleep_for(kFramePause);
    }

    double _longest = 0;
};

void frameWithNumberedStones(benchmark::State& state) {
    Table table(0);
    table.showNumberedStones();
    table.frame();
    engine::Renderer& renderer = engine::director().renderer();
    const long callsBefore = renderer.drawCalls();
    for (auto _ : state) {
        // A frame that looks like the last would not be painted.
        renderer.invalidateWindow();
        table.frame();
    }
    state.counters["draw calls"] = {static_cast<double>(renderer.drawCalls() - callsBefore),
                                    benchmark::Counter::kAvgIterations};
}
BENCHMARK(frameWithNumberedStones)->Unit(benchmark::kMillisecond)->Iterations(1000);

void makingABoardPicture(benchmark::State& state) {
    const Table table(0);
    const std::string record = GameRecord::write(longGame());
    for (auto _ : state) {
        clippingBoard::create({200, 170}, record);
        engine::drainReleasePool();
    }
}
BENCHMARK(makingABoardPicture)->Unit(benchmark::kMillisecond)->Iterations(500);

void mainThreadWhileTheStrongestLevelThinks(benchmark::State& state) {
    constexpr int kMoves = 4;
    Table table(AI_LEVEL_COUNT - 1);
    for (auto _ : state) state.counters["longest wait (ms)"] = table.playInRealTime(kMoves);
}
BENCHMARK(mainThreadWhileTheStrongestLevelThinks)->Unit(benchmark::kSecond)->Iterations(1);

/// The same while another connection, as another program would, keeps both books to itself.
void mainThreadWhileTheStrongestLevelThinksAndTheBooksAreHeld(benchmark::State& state) {
    constexpr int kMoves = 4;
    Table table(AI_LEVEL_COUNT - 1);
    std::vector<std::unique_ptr<dbBaseClass>> holders;
    for (const char* book : {"kivo.bin", "kivo_b.bin"}) {
        holders.push_back(std::make_unique<dbBaseClass>());
        holders.back()->open((PathManager::getInstance()->getDocumentPath("data/") + book).c_str());
        if (!holders.back()->execute("BEGIN EXCLUSIVE")) state.SkipWithError("a book could not be held");
    }
    for (auto _ : state) state.counters["longest wait (ms)"] = table.playInRealTime(kMoves);
}
BENCHMARK(mainThreadWhileTheStrongestLevelThinksAndTheBooksAreHeld)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
