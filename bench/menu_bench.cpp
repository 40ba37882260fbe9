// How quickly the menus come up, and what widgets cost in a frame.
#include "drive/driver.hpp"
#include "engine/core/world.hpp"
#include "engine/runtime/display.hpp"
#include "shared/scenes.hpp"

#include <benchmark/benchmark.h>

namespace snooker {
namespace {

Options optionsFor(std::string_view scene) {
    Options options;
    options.scene = scene;
    return options;
}

/// From nothing, with a new data folder and GL context. Wanted: 1 s.
void firstPicture(benchmark::State& state) {
    for (auto _ : state) {
        Driver game;
        game.frames();
        benchmark::DoNotOptimize(game.picture());
    }
}
BENCHMARK(firstPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Removes the overlay, builds it anew and runs its first frame. Wanted: 50 ms.
void loadOverlay(benchmark::State& state, std::string_view scene) {
    Driver game(optionsFor(scene));
    for (auto _ : state) game.load(scene);
}
BENCHMARK_CAPTURE(loadOverlay, main, scenes::MainMenu)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadOverlay, profiles, scenes::ProfileMenu)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadOverlay, tables, scenes::SelectionMenu)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadOverlay, bracket, scenes::TournamentMenu)->Unit(benchmark::kMillisecond);

/// A whole frame without drawing, with some hundreds of widgets shown.
void idleWidgets(benchmark::State& state) {
    Driver game(optionsFor(scenes::MissionsMenu));
    game.wait(1);
    Engine& engine = game.engine();
    for (auto _ : state) engine.frame();
}
BENCHMARK(idleWidgets)->Unit(benchmark::kMicrosecond);

/// The widgets of a scene alone. Reading the picture back waits for a batch of draws.
void drawWidgets(benchmark::State& state, std::string_view scene) {
    Driver game(optionsFor(scene));
    game.wait(3);
    const Window window({.size = screen().pixels(), .offscreen = true});
    const Renderer renderer;
    UiPainter painter;
    painter.draw();
    constexpr int kDraws = 20;
    while (state.KeepRunningBatch(kDraws)) {
        for (int i = 0; i < kDraws; ++i) painter.draw();
        benchmark::DoNotOptimize(renderer.readPicture());
    }
}
BENCHMARK_CAPTURE(drawWidgets, table, scenes::GamePlay)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(drawWidgets, main, scenes::MainMenu)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(drawWidgets, missions, scenes::MissionsMenu)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace snooker
