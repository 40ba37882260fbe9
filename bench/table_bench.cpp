#include "engine/core/random.hpp"
#include "support/played_table.hpp"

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

}  // namespace
}  // namespace snooker::test
