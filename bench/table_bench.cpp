#include "engine/core/random.hpp"
#include "support/played_table.hpp"
#include "table/camera_controller.hpp"

#include <benchmark/benchmark.h>

namespace snooker::test {
namespace {

/// The whole game without drawing: hard shots into the balls, with a second of aiming before each.
void tablePlay(benchmark::State& state) {
    constexpr int kShots = 10;
    double gameSeconds = 0;
    RandomStream random(1);
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        PlayedTable table;
        table.breakOff();
        state.ResumeTiming();

        const double start = gameClock().time();
        for (int shot = 0; shot < kShots; ++shot) {
            table.aimAt(table.ball(random.integer(kFirstRed, kLastRed)).position());
            table.shoot(random.real(0.5F, 1));
            if (tablePhase() == TablePhase::InHand) table.confirmPlacing();
        }
        gameSeconds += gameClock().time() - start;
    }
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(tablePlay)->Unit(benchmark::kMillisecond);

/// Loading the scene again, up to and including its first picture if the argument is 1.
void tableReload(benchmark::State& state) {
    const bool draws = state.range(0) == 1;
    PlayedTable table(TableMode::Hotseat);
    if (draws) table.picture();
    for ([[maybe_unused]] auto round : state) {
        table.load(scenes::GamePlay);
        if (draws) table.picture();
    }
}
BENCHMARK(tableReload)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

enum class View { Top, BehindCue, BehindPocket, Eye };

/// One 1280 x 720 picture with the display over it, and its way back from the renderer.
void tablePicture(benchmark::State& state, View view) {
    PlayedTable table;
    table.breakOff();
    table.wait(2);
    if (view == View::BehindCue) table.press("OnPressTopViewButton");
    if (view == View::Eye) table.press("OnPressEyeButton");
    if (view == View::BehindPocket) {
        CameraController::Instance->LastPocketTargetIndex = 5;
        CameraController::Instance->SetCameraExplicitly(true, CameraController::kAimedPocket);
    }
    table.picture();
    for ([[maybe_unused]] auto round : state) {
        table.frames();
        benchmark::DoNotOptimize(table.picture());
    }
}
BENCHMARK_CAPTURE(tablePicture, top, View::Top)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(tablePicture, cue, View::BehindCue)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(tablePicture, pocket, View::BehindPocket)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(tablePicture, eye, View::Eye)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace snooker::test
