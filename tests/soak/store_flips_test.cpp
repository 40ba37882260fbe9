// The files that a save leaves when the game is killed, at several moments, have one bit flipped
// at a random place, again and again, and are opened each time. SNOOKER_FLIPS sets how many flips
// each file takes, and SNOOKER_SEED the places.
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
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace snooker::test {
namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, StoredValue>;
/// The files of a data folder, by their names, as a kill left them.
using Files = std::map<std::string, std::string>;

constexpr int kSkinsBought = 12;

/// Runs `play` in a process of its own, which ends as a kill would end it, with no store closed,
/// when `play` calls `_exit`. Returns how it ended.
int inDoomedProcess(const std::function<void()>& play) {
    const pid_t child = ::fork();
    if (child == 0) {
        play();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

/// The first run made the profile, won coins and cleared the three slots as a deletion does; the
/// second bought skins, and was killed.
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
        for (int profile = 1; profile <= 3; ++profile) {
            for (int item = 1; item <= 52; ++item) {
                store().set(keys::CueUnlockTex[profile][item], 0);
                store().set(keys::CueBallUnlockTex[profile][item], 0);
            }
            for (int number = 1; number <= 31; ++number) store().set(keys::Ach[profile][number], 0);
        }
    }
    inDoomedProcess([&] {
        Store stored(folder);
        for (int skin = 1; skin <= kSkinsBought; ++skin) {
            store().set(keys::CueBallUnlockTex[1][skin], 1);
            store().add(keys::TotalCoins[1], -500);
            store().commit();
        }
        ::_exit(0);
    });
}

Files filesOf(const std::string& folder) {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name != "lock") files.emplace(name, *readFile(entry.path()));
    }
    return files;
}

void putBack(const std::string& folder, const Files& files) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() != "lock") fs::remove(entry.path());
    }
    for (const auto& [name, bytes] : files) {
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    }
}

/// A third run buys one more skin, and is killed with the limit: the kernel stops it at its first
/// write at or past `limit` bytes into a file.
int buySkin(const std::string& folder, std::uint64_t limit) {
    return inDoomedProcess([&] {
        Store stored(folder);
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit most{.rlim_cur = limit, .rlim_max = RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &most);
        store().set(keys::CueBallUnlockTex[1][kSkinsBought + 1], 1);
        store().add(keys::TotalCoins[1], -500);
        store().commit();
        ::_exit(0);
    });
}

/// The files that a kill leaves when it comes as the file is written in the midst of a commit: its
/// first pages are new and its last are old. A trial run finds where the commit writes.
Files killInACommit(const std::string& folder, const Files& before) {
    buySkin(folder, RLIM_INFINITY);
    const std::string after = *readFile(folder + "/store.db");
    const std::string& old = before.at("store.db");
    std::size_t lastWritten = 0;
    for (std::size_t page = 0; page < old.size(); page += 4096) {
        if (old.compare(page, 4096, after, page, 4096) != 0) lastWritten = page;
    }
    putBack(folder, before);
    const int status = buySkin(folder, lastWritten);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    return filesOf(folder);
}

Values valuesOf(const Store& stored, const Values& wanted) {
    Values found;
    for (const auto& [name, value] : wanted) {
        if (const auto kept = stored.value(name)) found.emplace(name, *kept);
    }
    return found;
}

/// Every value of the store whose files are in the folder.
Values allValues(const std::string& folder) {
    Values all;
    const std::string copy = folder + "/look.db";
    fs::copy_file(folder + "/store.db", copy, fs::copy_options::overwrite_existing);
    for (const auto& row : engine::Database(copy).run("SELECT key FROM settings")) {
        all.emplace(std::get<std::string>(row.at(0)), StoredValue());
    }
    fs::remove(copy);
    const Store stored(folder);
    for (auto& [name, value] : all) value = *stored.value(name);
    return all;
}

struct Tally {
    int whole = 0;     ///< All as it was, told or not.
    int silently = 0;  ///< Something changed, and nothing said.
    int told = 0;      ///< A notice was shown.

    [[nodiscard]] std::string summary(const std::string& file, int trials) const {
        return fmt::format(
            "{}: {} flips, {} kept everything, {} told the player, {} changed "
            "something in silence",
            file, trials, whole, told, silently);
    }
};

/// A moment of a kill: the files it left, and the values that the game had confirmed then. The
/// values of a deed under way may be there as well, all of them or none.
struct Moment {
    std::string name;
    Files files;
    Values confirmed;
    Values withDeed;
};

TEST(StoreFlips, KeepAllThatWasSavedOrSayWhatWasLost) {
    const TemporaryFolder folder;
    const std::string& data = folder.path();
    std::vector<Moment> moments;

    playTwoRuns(data);
    const Files afterCommit = filesOf(data);
    const Values confirmed = allValues(data);
    ASSERT_EQ(confirmed.at("TotalCoins1"), StoredValue(1'000));
    moments.push_back({"after a commit", afterCommit, confirmed, confirmed});

    const Files inCommit = killInACommit(data, afterCommit);
    ASSERT_GT(inCommit.at("store.db-journal").size(), 0U) << "the commit under way";
    ASSERT_TRUE(inCommit.at("store.db") != afterCommit.at("store.db")) << "a file half written";
    moments.push_back({"in a commit", inCommit, confirmed, confirmed});

    Files inCopy = afterCommit;
    const std::string& copy = afterCommit.at("store.db.copy");
    inCopy["store.db.copy.new"] = copy.substr(0, copy.size() / 2);
    moments.push_back({"in a copy", inCopy, confirmed, confirmed});

    // Going back to the copy, which the game does for a save that is missing or damaged.
    Files inRestore = afterCommit;
    inRestore.erase("store.db");
    inRestore.erase("store.db-journal");
    inRestore["store.db.copy.restoring"] = copy.substr(0, copy.size() / 3);
    moments.push_back({"in a restore", inRestore, confirmed, confirmed});

    // Killed once the copy has taken the file's place, before the notice was shown: the mark that
    // brings the notice back lies beside the file, or beside the copy about to take its place.
    Files missing = afterCommit;
    missing.erase("store.db");
    missing.erase("store.db-journal");
    putBack(data, missing);
    inDoomedProcess([&] {
        const Store stored(data);
        ::_exit(0);
    });
    const Files afterRestore = filesOf(data);
    ASSERT_TRUE(afterRestore.contains("store.db.restored"));
    moments.push_back({"after a restore", afterRestore, confirmed, confirmed});
    Files beforeItsLastStep = afterRestore;
    beforeItsLastStep["store.db.copy.restoring"] = afterRestore.at("store.db");
    beforeItsLastStep.erase("store.db");
    beforeItsLastStep.erase("store.db-journal");
    moments.push_back({"at a restore's last step", beforeItsLastStep, confirmed, confirmed});

    RandomStream random(soakSize("SNOOKER_SEED", 1));
    const int trials = soakSize("SNOOKER_FLIPS", 20);
    for (const Moment& moment : moments) {
        for (const auto& [name, bytes] : moment.files) {
            if (bytes.empty()) continue;
            Tally tally;
            for (int trial = 0; trial < trials; ++trial) {
                Files flipped = moment.files;
                const int offset = random.integer(0, static_cast<int>(bytes.size()) - 1);
                flipped[name][offset] ^= static_cast<char>(1U << random.integer(0, 7));
                putBack(data, flipped);

                const Store stored(data);
                const bool told = !stored.notice().empty();
                const bool kept = valuesOf(stored, moment.confirmed) == moment.confirmed ||
                                  valuesOf(stored, moment.withDeed) == moment.withDeed;
                tally.whole += kept;
                tally.told += told;
                tally.silently += !kept && !told;
                EXPECT_TRUE(kept || told) << moment.name << ", " << name << ": a flip at byte "
                                          << offset << " in silence";
            }
            const std::string summary = tally.summary(moment.name + ", " + name, trials);
            RecordProperty(moment.name + ", " + name, summary);
            std::cout << summary << '\n';
        }
    }
}

}  // namespace
}  // namespace snooker::test
