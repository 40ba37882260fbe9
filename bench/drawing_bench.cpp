// What a picture costs on the software renderer at 1280 x 720, display and all. Wanted: 16 ms.
#include "engine/render/camera.hpp"
#include "engine/runtime/display.hpp"
#include "support/played_table.hpp"

#include <benchmark/benchmark.h>

namespace snooker::test {
namespace {

/// `move` runs before each picture. Reading one back waits for a batch of draws.
void drawPictures(
    benchmark::State& state, const std::function<void()>& move = [] {}) {
    constexpr int kDraws = 20;
    Display display({.size = screen().pixels(), .offscreen = true});
    display.draw();
    benchmark::DoNotOptimize(display.picture());
    while (state.KeepRunningBatch(kDraws)) {
        for (int i = 0; i < kDraws; ++i) {
            move();
            display.draw();
        }
        benchmark::DoNotOptimize(display.picture());
    }
}

/// Keeps the cameras astir, so that nothing is gained from a view that stands still.
void nudgeCameras() {
    for (Camera* camera : Camera::all()) camera->object().translate({0, 0, 1e-4F});
}

/// The view that a button leads to, or the overhead one.
void drawView(benchmark::State& state, std::string_view button) {
    PlayedTable table(TableMode::Hotseat);
    table.breakOff();
    if (!button.empty()) table.pressWhenShown(button);
    table.wait(3);
    drawPictures(state, nudgeCameras);
}

void drawFollowView(benchmark::State& state) {
    PlayedTable table(TableMode::Hotseat);
    table.breakOff();
    table.put(kFirstRed, onTable(-24, -10));
    table.putWhite(onTable(-20, -6));
    table.aimToSend(kFirstRed, pocketPoint(1));
    table.setPower(0.5F);
    table.strike();
    table.frames(5);
    drawPictures(state, nudgeCameras);
}

void drawMenuRoom(benchmark::State& state) {
    PlayedGame game(scenes::MenuRoom);
    game.wait(3);
    drawPictures(state);
}

void inRealMilliseconds(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK_CAPTURE(drawView, overhead, "")->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(drawView, behind_the_cue, "OnPressTopViewButton")->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(drawView, round_the_table, "OnPressEyeButton")->Apply(inRealMilliseconds);
BENCHMARK(drawFollowView)->Apply(inRealMilliseconds);
BENCHMARK(drawMenuRoom)->Apply(inRealMilliseconds);

}  // namespace
}  // namespace snooker::test
