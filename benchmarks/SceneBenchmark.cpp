// What a frame costs the engine. The window is a few pixels large, so that rasterising counts for nothing;
// with Mesa, GALLIUM_NOOP=1 also takes the software driver's other work on the main thread out of the times.

#include <benchmark/benchmark.h>

#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Label.h"
#include "support/ui/Driver.h"

using namespace engine;

namespace {

constexpr Size kTinyWindow{4, 7};
constexpr Size kDesignSize{640, 1136};
constexpr int kColumns = 20;

Point gridPoint(int index) {
    return {20 + index % kColumns * 30, 20 + index / kColumns % 36 * 30};
}

/// Arguments: the sprites, all turning so that no frame is like the last, and the bitmap labels over them.
void frameOfSpritesAndLabels(benchmark::State& state) {
    Driver driver(kTinyWindow);
    director().view().setDesignSize(kDesignSize);
    director().pictures().loadSheet("image/main_img.plist");
    Scene& scene = driver.scene();
    for (int i = 0; i < state.range(0); ++i) {
        scene.add(Sprite::create(i % 2 ? "stone_black" : "stone_white"), gridPoint(i))
            ->run(act::forever({act::rotateBy(1, 360)}));
    }
    const auto font = BitmapFont::load("fonts/font1.fnt");
    for (int i = 0; i < state.range(1); ++i) {
        scene.add(Label::create(std::to_string(i + 1)), gridPoint(i))->setBitmapFont(font);
    }
    director().draw();

    const long callsBefore = director().renderer().drawCalls();
    for (auto _ : state) {
        driver.frame();
        director().draw();
    }
    state.counters["draw calls"] = {static_cast<double>(director().renderer().drawCalls() - callsBefore),
                                    benchmark::Counter::kAvgIterations};
}
BENCHMARK(frameOfSpritesAndLabels)->Args({300, 150})->Args({3000, 1500})->Unit(benchmark::kMillisecond);

}  // namespace
