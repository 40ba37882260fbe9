// What a picture costs on the software renderer at 1280 x 720, display and all. Wanted: 16 ms, and
// no more than 1.3 times the reference pass, drawn in the same run.
#include "engine/platform/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/runtime/display.hpp"
#include "engine/ui/ui.hpp"
#include "support/menu_game.hpp"
#include "support/played_table.hpp"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

namespace snooker::test {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// What a picture of the reference pass took in this run, once it has been drawn.
Milliseconds& referencePicture() {
    static Milliseconds taken{0};
    return taken;
}

/// Of the whole process, so far.
double peakMegabytes() {
    constexpr double kKilobytesPerMegabyte = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

/// Whether each picture is drawn whole, or as the main loop draws it: only where it has changed.
enum class Drawing { Whole, WhatChanged };

/// `move` runs before each picture. Reading one back waits for a batch of draws. The counter
/// x_reference is the picture's cost in reference passes, once one has been drawn. Returns what a
/// picture took.
Milliseconds drawPictures(
    benchmark::State& state, const std::function<void()>& move = [] {},
    Drawing drawing = Drawing::Whole) {
    constexpr int kDraws = 20;
    Display display({.size = screen().pixels(), .offscreen = true});
    display.draw();
    benchmark::DoNotOptimize(display.picture());
    Milliseconds taken{0};
    while (state.KeepRunningBatch(kDraws)) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kDraws; ++i) {
            move();
            drawing == Drawing::Whole ? display.draw() : void(display.drawIfChanged());
        }
        benchmark::DoNotOptimize(display.picture());
        taken += std::chrono::steady_clock::now() - start;
    }
    const Milliseconds picture =
        taken / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    if (referencePicture().count() > 0) {
        state.counters["x_reference"] = picture / referencePicture();
    }
    state.counters["peak_MB"] = peakMegabytes();
    return picture;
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
    drawPictures(state, nudgeCameras);
}

/// The main menu at rest, whose room is kept: what its pulsing buttons cost, a picture at a time,
/// with the two frames that the main loop runs between them.
void drawRestingMenu(benchmark::State& state) {
    constexpr int kFramesPerPicture = 2;
    MenuGame game;
    game.wait(3);
    game.passLanding();
    game.wait(1);
    drawPictures(
        state, [&game] { game.frames(kFramesPerPicture); }, Drawing::WhatChanged);
}

/// The measure of the others: one lit pass over the whole screen, a quad with one texture fetch and
/// a highlight under one light, multisampled and shown as the game's pictures are.
void drawReferencePass(benchmark::State& state) {
    constexpr float kHalfHeight = 4.5F;
    constexpr float kMargin = 1.1F;
    Screen shown;
    shown.setPixels({1280, 720});
    Input input;
    Ui widgets;
    World world;
    Scene& scene = world.build("Reference", [](Scene&) {});
    Object& eye = scene.add("Camera", {0, 10, 0});
    eye.setEuler({90, 0, 0});
    auto& camera = eye.add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kHalfHeight;
    Object& sun = scene.add("Sun");
    sun.setEuler({50, 30, 0});
    sun.add<Light>();
    Object& quad = scene.add("Quad", kZero);
    quad.setLocalScale(Vec3(shown.size().x / shown.size().y, 1, 1) * 2.0F * kHalfHeight * kMargin);
    const Texture grain([] {
        return Bitmap::paint(512, 512, [](Vec2 uv) {
            return lerp(colors::Red, colors::Green, 0.5F + 0.5F * std::sin(40 * uv.x * uv.y));
        });
    });
    quad.add<MeshRenderer>(
        Mesh::plane(),
        Material(Shader::define("Bench/Reference", "reference.glsl")).setMainTexture(grain));
    referencePicture() = drawPictures(state, nudgeCameras);
}

void inRealMilliseconds(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK(drawReferencePass)->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(drawView, overhead, "")->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(drawView, behind_the_cue, "OnPressTopViewButton")->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(drawView, round_the_table, "OnPressEyeButton")->Apply(inRealMilliseconds);
BENCHMARK(drawFollowView)->Apply(inRealMilliseconds);
BENCHMARK(drawMenuRoom)->Apply(inRealMilliseconds);
BENCHMARK(drawRestingMenu)->Apply(inRealMilliseconds);

}  // namespace
}  // namespace snooker::test
