// What scrolling through a full history costs the game. The window is small, so that rasterising the
// frame, which is the graphics card's work, counts for little. A software driver still does much of its work
// on the main thread, which the drawing figure then counts: with Mesa, GALLIUM_NOOP=1 leaves only the game's
// own.

#include <benchmark/benchmark.h>

#include <ctime>

#include "game/data/moreDataMgr.h"
#include "screens/lists/recordHistoryLayer.h"
#include "support/game/GameTest.h"
#include "support/game/ListSamples.h"
#include "ui_toolkit/list/ListViewEx.h"

namespace {

constexpr engine::Size kSmallWindow{64, 128};

/// The main thread's own time, which other programs on the machine do not lengthen.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

class History : public GameTest {
public:
    explicit History(int moves) {
        start(kSmallWindow);
        samples::addRecords(moreDataMgr::MAX_UNLOCKED_RECORDS, moves);
        driver->director().show(recordHistoryLayer::createScene(false));
        driver->frame();
        draw();
        _list = driver->find<ListViewEx>();
    }

    /// Runs a frame in which the list moves on; it turns round at its ends.
    void scrollFrame(float distance) {
        const engine::Point before = _list->getContentOffset();
        _list->scrollChildren(0, _direction * distance);
        if (_list->getContentOffset() == before) _direction = -_direction;
        driver->frame();
    }

    /// Reading the pixels back ends the frame as showing it would; else the graphics driver hoards frames.
    void draw() { driver->capture(); }

private:
    void TestBody() override {}

    ListViewEx* _list = nullptr;
    float _direction = 1;
};

/// Arguments: the stones of each game, and how far the list moves in a frame.
void frameOfScrollingHistory(benchmark::State& state) {
    History history(static_cast<int>(state.range(0)));
    double worstUpdate = 0;
    double worstFrame = 0;
    for (auto _ : state) {
        const double start = threadMilliseconds();
        history.scrollFrame(static_cast<float>(state.range(1)));
        worstUpdate = std::max(worstUpdate, threadMilliseconds() - start);
        history.draw();
        worstFrame = std::max(worstFrame, threadMilliseconds() - start);
    }
    state.counters["worst update (ms)"] = worstUpdate;
    state.counters["worst with drawing (ms)"] = worstFrame;
}
BENCHMARK(frameOfScrollingHistory)
    ->ArgsProduct({{40, 150}, {30, 160}})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
