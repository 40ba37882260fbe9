// How quickly the menus come up, and what widgets cost in a frame.
#include "drive/driver.hpp"
#include "engine/core/world.hpp"
#include "engine/runtime/display.hpp"
#include "shared/keys.hpp"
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

/// The first opening after a launch has shown the profiles, up to its first picture, which is drawn
/// without the room. Wanted: 50 ms.
void openOverlay(benchmark::State& state, std::string_view scene) {
    std::optional<Driver> game;
    for (auto _ : state) {
        state.PauseTiming();
        game.emplace(optionsFor(scenes::MenuRoom));
        store().set(keys::IsFirstProfile, 1);
        store().set(keys::CurrentProfile, 1);
        store().set(keys::CurrentCountry, 1);
        game->wait(1);
        game->picture();
        state.ResumeTiming();
        game->load(scene);
        benchmark::DoNotOptimize(game->picture());
    }
}

void inMilliseconds(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(firstPicture)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(openOverlay, main, scenes::MainMenu)->Apply(inMilliseconds)->Iterations(5);
BENCHMARK_CAPTURE(openOverlay, profiles, scenes::ProfileMenu)->Apply(inMilliseconds)->Iterations(5);
BENCHMARK_CAPTURE(openOverlay, missions, scenes::MissionsMenu)
    ->Apply(inMilliseconds)
    ->Iterations(5);
BENCHMARK_CAPTURE(openOverlay, tables, scenes::SelectionMenu)->Apply(inMilliseconds)->Iterations(5);
BENCHMARK_CAPTURE(openOverlay, cues, scenes::FlagCuesMenu)->Apply(inMilliseconds)->Iterations(5);
BENCHMARK_CAPTURE(openOverlay, balls, scenes::CueBallsMenu)->Apply(inMilliseconds)->Iterations(5);
BENCHMARK_CAPTURE(openOverlay, legends, scenes::LegendMenu)->Apply(inMilliseconds)->Iterations(5);
BENCHMARK_CAPTURE(openOverlay, bracket, scenes::TournamentMenu)
    ->Apply(inMilliseconds)
    ->Iterations(5);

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
BENCHMARK_CAPTURE(drawWidgets, table, scenes::GamePlay)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(drawWidgets, main, scenes::MainMenu)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(drawWidgets, missions, scenes::MissionsMenu)->Apply(inMilliseconds);

}  // namespace
}  // namespace snooker
