// What laying out a long text costs: a label of it alone, and a name shown within a row's width. Both should
// grow no faster than the text.

#include <benchmark/benchmark.h>

#include "game/panels/PlayerCard.h"
#include "support/ui/Driver.h"
#include "ui_toolkit/UiContext.h"
#include "ui_toolkit/label/Labels.h"

namespace {

constexpr float kNameWidth = 250;

/// The game's fonts at their nominal sizes.
class PlainContext : public UiContext {};

std::string letters(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < state.range(0); ++i) text += static_cast<char>('a' + i % 26);
    return text;
}

/// Argument: the letters of a one-line label.
void typesetLabel(benchmark::State& state) {
    const Driver driver;
    const PlainContext context;
    const std::string text = letters(state);
    for (auto _ : state) {
        const engine::Ref<LabelEx> label = makeLabel(text, {.size = 36});
        benchmark::DoNotOptimize(label->width());
    }
}
BENCHMARK(typesetLabel)->Arg(50)->Arg(5000)->Arg(10000)->Arg(15000)->Unit(benchmark::kMillisecond);

/// Argument: the letters of a name that is shown cut short.
void showLongName(benchmark::State& state) {
    const Driver driver;
    const PlainContext context;
    const std::string text = letters(state);
    for (auto _ : state) {
        const engine::Ref<LabelEx> label = makeLabel({}, {.size = 36});
        showName(label, text, kNameWidth);
        benchmark::DoNotOptimize(label->width());
    }
}
BENCHMARK(showLongName)->Arg(50)->Arg(5000)->Arg(10000)->Arg(15000)->Unit(benchmark::kMillisecond);

}  // namespace
