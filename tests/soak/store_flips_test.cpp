// A real save has one bit flipped at a random place, again and again, and is opened each time.
// SNOOKER_FLIPS sets how many, and SNOOKER_SEED the places.
#include "drive/temporary_folder.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/calendar.hpp"
#include "engine/platform/database.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/store.hpp"
#include "frontend/stored_defaults.hpp"
#include "shared/game.hpp"
#include "shared/keys.hpp"
#include "support/soak_size.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace snooker::test {
namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, StoredValue>;

constexpr int kSkinsBought = 12;

/// A player of two runs of the game: the first made the profile and won coins, the second bought
/// skins.
void playTwoRuns(const std::string& folder) {
    {
        const Calendar calendar;
        const Store stored(folder);
        writeFirstRunDefaults();
        store().set(keys::CurrentProfile, 1);
        store().set(keys::ProfileName, "Ann");
        store().set(keys::ProfileName[0], "Ann");
        store().set(keys::TotalCoins[1], 7'000);
        store().set(keys::TotalPoints[1], 340);
    }
    const Store stored(folder);
    for (int skin = 1; skin <= kSkinsBought; ++skin) {
        store().set(keys::CueBallUnlockTex[1][skin], 1);
        store().add(keys::TotalCoins[1], -500);
        store().commit();
    }
}

Values valuesOf(const Store& stored, const Values& wanted) {
    Values found;
    for (const auto& [name, value] : wanted) {
        if (const auto kept = stored.value(name)) found.emplace(name, *kept);
    }
    return found;
}

struct Tally {
    int whole = 0;     ///< All as it was, told or not.
    int afresh = 0;    ///< The player's progress gone, and told so.
    int silently = 0;  ///< Something changed, and nothing said.
    int told = 0;      ///< A notice was shown.
    int keysKept = 0;

    [[nodiscard]] std::string summary(int trials, int keysEach) const {
        return fmt::format(
            "{} flips: {} kept everything, {} started afresh, {} changed something in silence, "
            "{} told the player; {:.1f}% of the stored values survived",
            trials, whole, afresh, silently, told, 100.0 * keysKept / (trials * keysEach));
    }
};

TEST(StoreFlips, KeepAllThatWasSavedOrSayWhatWasLost) {
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/store.db";
    playTwoRuns(folder.path());
    const std::string save = *readFile(file);
    Values saved;
    {
        const Store stored(folder.path());
        for (const auto& row : Database(file).run("SELECT key FROM settings")) {
            const std::string& name = std::get<std::string>(row.at(0));
            saved.emplace(name, *stored.value(name));
        }
    }
    ASSERT_EQ(saved.at("TotalCoins1"), StoredValue(1'000));
    // What the folder holds besides the save, as the game left it.
    std::map<std::string, std::string> beside;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename();
        if (name != "store.db" && name != "lock") beside.emplace(name, *readFile(entry.path()));
    }

    RandomStream random(soakSize("SNOOKER_SEED", 1));
    const int trials = soakSize("SNOOKER_FLIPS", 20);
    Tally tally;
    for (int trial = 0; trial < trials; ++trial) {
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().filename() != "lock") fs::remove(entry.path());
        }
        for (const auto& [name, bytes] : beside) {
            std::ofstream(folder.path() + "/" + name, std::ios::binary) << bytes;
        }
        std::string flipped = save;
        const int offset = random.integer(0, static_cast<int>(save.size()) - 1);
        flipped[offset] = static_cast<char>(flipped[offset] ^ (1U << random.integer(0, 7)));
        std::ofstream(file, std::ios::binary) << flipped;

        const Store stored(folder.path());
        const Values found = valuesOf(stored, saved);
        const bool told = !stored.notice().empty();
        std::vector<std::string> changed;
        for (const auto& [name, value] : saved) {
            if (!found.contains(name) || found.at(name) != value) changed.push_back(name);
        }
        tally.keysKept += static_cast<int>(saved.size() - changed.size());
        tally.told += told;
        if (changed.empty()) {
            ++tally.whole;
        } else if (told && changed.size() == saved.size()) {
            ++tally.afresh;
        } else if (!told) {
            ++tally.silently;
        }
        EXPECT_THAT(changed, testing::IsEmpty())
            << "a flip at byte " << offset
            << (told ? ", told: " + stored.notice() : ", in silence");
    }
    RecordProperty("tally", tally.summary(trials, static_cast<int>(saved.size())));
}

}  // namespace
}  // namespace snooker::test
