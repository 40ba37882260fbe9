/*
 * Times a fixed stretch of simulated play on a table that is rebuilt for each round, with the
 * rebuilding kept off the clock.
 */
#include "support/physics_box.hpp"

#include <benchmark/benchmark.h>

namespace engine::test {
namespace {

/// The first three seconds after a full-power break with 22 balls, while they all still run.
void physicsAfterABreak(benchmark::State& state) {
    constexpr int kSeconds = 3;
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        PhysicsBox box;
        box.floor.friction = 2;
        box.addRack(14.7F, 5);
        for (const Vec2 spot : {Vec2(-17.4, -4.3), Vec2(-17.4, 4.5), Vec2(-17.4, 0), Vec2(0, 0),
                                Vec2(13.7, 0), Vec2(23, 0)}) {
            box.addBall(spot.x, spot.y);
        }
        box.addBall(-18.5F, 2.4F, normalized({33, 0, -1.4}) * 165.0F);
        // Comes after the last addBall, since it reaches just the bodies that exist by then.
        for (Body* body : Body::all()) body->drag = 0.6F;
        state.ResumeTiming();
        box.step(kSeconds * kStepsPerSecond);
    }
    // Three simulated seconds stepped in 0.03 s of CPU time read as 100.
    state.counters["x_real_time"] =
        benchmark::Counter(kSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(physicsAfterABreak)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine::test
