#include "drive/temporary_folder.hpp"
#include "engine/platform/calendar.hpp"
#include "engine/platform/database.hpp"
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

/// The transaction of a frame that changed three keys, on a file kept as this version keeps it
/// (mode 0: a rollback journal, held alone, not waiting for the disk; 1: the same, waiting for it
/// as a save does), and as the last version kept it (2: a write-ahead log, which waited for the
/// disk only when its log was folded back).
void storeCommitByJournal(benchmark::State& state) {
    const TemporaryFolder folder;
    engine::Database file(folder.path() + "/store.db");
    switch (state.range(0)) {
        case 0:
            file.runScript(
                "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = TRUNCATE; "
                "PRAGMA synchronous = OFF");
            break;
        case 1:
            file.runScript(
                "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = TRUNCATE; "
                "PRAGMA synchronous = FULL");
            break;
        default: file.runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    }
    file.runScript("CREATE TABLE settings (key TEXT PRIMARY KEY, value, seal) WITHOUT ROWID");
    std::int64_t round = 0;
    for ([[maybe_unused]] auto each : state) {
        ++round;
        file.transaction([&] {
            for (const char* key : {"TotalCoins1", "CueBallUnlockTex113", "MatchesWon"}) {
                file.run("REPLACE INTO settings VALUES (?, ?, ?)", {key, round, round});
            }
        });
    }
}
BENCHMARK(storeCommitByJournal)->Arg(0)->Arg(1)->Arg(2)->UseRealTime();

}  // namespace
}  // namespace snooker
