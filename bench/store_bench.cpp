#include "drive/temporary_folder.hpp"
#include "engine/platform/calendar.hpp"
#include "frontend/stored_defaults.hpp"
#include "shared/profile.hpp"

#include <benchmark/benchmark.h>

namespace snooker {
namespace {

/// What components do in every frame and physics step: a flag, and a key of the active profile.
void storeThreeReads(benchmark::State& state) {
    const engine::Calendar calendar;
    engine::Store store;
    writeFirstRunDefaults();
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(engine::isOn(keys::mySound));
        benchmark::DoNotOptimize(store.get(keys::TotalCoins[activeProfile()]));
    }
}
BENCHMARK(storeThreeReads);

/// The commit of a frame that changed that many keys.
void storeCommit(benchmark::State& state) {
    const TemporaryFolder folder;
    engine::Store store(folder.path());
    for ([[maybe_unused]] auto round : state) {
        for (int key = 0; key < state.range(0); ++key) store.add(keys::SlotScore[key], 1);
        store.commit();
    }
}
BENCHMARK(storeCommit)->Arg(0)->Arg(3)->UseRealTime();

}  // namespace
}  // namespace snooker
