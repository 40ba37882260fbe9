// Games on one data folder shop and play until they are killed. SNOOKER_KILLS sets how many, and
// SNOOKER_SEED the moments.
#include "drive/temporary_folder.hpp"
#include "engine/platform/calendar.hpp"
#include "frontend/countdown.hpp"
#include "frontend/stored_defaults.hpp"
#include "rules/match_rules.hpp"
#include "shared/achievements.hpp"
#include "support/drive_process.hpp"
#include "support/driven_table.hpp"
#include "support/soak_size.hpp"

#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <filesystem>

namespace snooker::test {
namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

/// Stored integers by their keys: what a player has, or what one deed adds to that.
using Ledger = std::map<std::string, int>;

constexpr int kBallSkins = 50;

struct TimeIsUp {};

/// Tells of writes to the files of a folder as they happen.
class WriteWatch {
public:
    explicit WriteWatch(const std::string& folder) {
        inotify_add_watch(watch_.fd, folder.c_str(), IN_MODIFY);
    }
    ~WriteWatch() { close(watch_.fd); }

    /// Waits a moment for one.
    bool await() {
        constexpr timespec kMoment{.tv_nsec = 30'000};
        char events[4096];
        return ppoll(&watch_, 1, &kMoment, nullptr) > 0 &&
               read(watch_.fd, events, sizeof events) > 0;
    }

private:
    pollfd watch_{.fd = inotify_init1(IN_CLOEXEC), .events = POLLIN};
};

/// One run of the game, which goes on until ask() throws TimeIsUp.
class DoomedGame {
public:
    DoomedGame(const std::string& folder, Ledger& ledger, RandomStream& random)
        : ledger_(ledger),
          random_(random),
          writes_(folder),
          game_({"--data-dir", folder}, [this] { watchForTheMoment(); }) {}

    /// Returns the deed that had been begun but not confirmed when the game was killed, if any.
    Ledger runUntilKilled() {
        try {
            game_.ask("wait 0.1");
            while (true) {
                if (!deadline_ && random_.integer(0, 5) == 0) {
                    deadline_ =
                        Clock::now() + std::chrono::microseconds(random_.integer(0, 150'000));
                }
                const int choice = random_.integer(0, 2);
                if (choice == 0) winMatch();
                if (choice == 1) buyBallSkin();
                if (choice == 2) buyAimAssist();
            }
        } catch (const TimeIsUp&) {
            game_.kill();
        }
        return pending_;
    }

private:
    void watchForTheMoment() {
        if (writes_.await() && writesLeft_ && --*writesLeft_ == 0) throw TimeIsUp();
        if (deadline_ && Clock::now() >= *deadline_) throw TimeIsUp();
    }

    void decide(const std::string& handler, Ledger deed) {
        game_.waitForButton(handler);
        pending_ = std::move(deed);
        // Saving is so brief that a kill by the clock would hardly ever fall within it.
        if (random_.integer(0, 3) == 0) writesLeft_ = random_.integer(1, 4);
        game_.ask("press " + handler);
        if (handler == "OnPlayClick") game_.ask("wait 0.5");  // The fee goes as the menu leaves.
        confirm();
    }
    void confirm() {
        for (const auto& [key, amount] : std::exchange(pending_, {})) ledger_[key] += amount;
    }

    void buyAimAssist() {
        game_.ask("load BoosterMenu");
        game_.pressWhenShown("OnAimAssistClick");
        decide("OnUnlockClick", {{"TotalCoins1", -500}, {"AimAssistValue1", 3}});
    }

    void buyBallSkin() {
        const int skin = random_.integer(1, kBallSkins);
        const std::string key(keys::CueBallUnlockTex[1][skin].name());
        if (ledger_[key] != 0) return;
        game_.ask("load CueBallsMenu");
        game_.waitForButton("CurrentFlag");
        game_.ask(fmt::format("press CurrentFlag {}", skin));
        decide("OnUnlockClick", {{"TotalCoins1", -500}, {key, 1}});
    }

    void winMatch() {
        game_.ask("load QuickPlayMenu");
        game_.pressWhenShown("OnAgainstAIClick");
        game_.pressWhenShown("OnYesClick");
        game_.waitForButton("OnSinglePlayerPress");
        if (game_.canPress("OnBall5Click")) game_.ask("press OnBall5Click");
        game_.ask("press OnSinglePlayerPress");
        decide("OnPlayClick", {{"TotalCoins1", -50}});
        game_.pressWhenShown("breakYes");
        game_.pressWhenShown("OnStartGame");
        // The win is kept as the last pot ends the frame, and its popup confirms it.
        pending_ = {{"TotalCoins1", 65}, {"TotalPoints1", 30}, {"MatchesWon", 1}};
        while (potNextBall(game_)) {
        }
        game_.waitForButton("OnContinueClick");
        confirm();
        game_.ask("press OnContinueClick");
        game_.ask("load 3DScene");  // Which sets the time going again.
        game_.ask("wait 0.5");
    }

    Ledger& ledger_;
    RandomStream& random_;
    Ledger pending_;
    WriteWatch writes_;
    // It is killed at whichever comes first.
    std::optional<Clock::time_point> deadline_;
    std::optional<int> writesLeft_;
    DriveProcess game_;
};

/// A rich player, whom no gift, achievement or reminder is left to surprise.
Ledger storeRegular(const std::string& folder) {
    const Calendar calendar;
    const Store stored(folder);
    writeFirstRunDefaults();
    for (const IntKey& key : {keys::IsFirstProfile, keys::IsStart, keys::CurrentProfile,
                              keys::isFirstLegend, keys::LegendDay, keys::RateBonusReceived}) {
        store().set(key, 1);
    }
    store().set(keys::Ratetime, 2 * kDaySeconds);
    for (int number = 1; number <= kAchievementCount; ++number)
        store().set(keys::Ach[1][number], 1);

    Ledger ledger{{"TotalCoins1", 100'000'000},
                  {"TotalPoints1", 0},
                  {"MatchesWon", 0},
                  {"AimAssistValue1", 0}};
    for (const auto& [key, value] : ledger) store().setValue(key, value);
    return ledger;
}

TEST(Kills, LoseNoFinishedDeedAndLeaveNoneHalfDone) {
    const TemporaryFolder folder;
    RandomStream random(soakSize("SNOOKER_SEED", 1));
    Ledger ledger = storeRegular(folder.path());
    int kept = 0;
    int undone = 0;

    for (int kill = 0; kill < soakSize("SNOOKER_KILLS", 4); ++kill) {
        const Ledger pending = DoomedGame(folder.path(), ledger, random).runUntilKilled();
        Ledger withPending = ledger;
        for (const auto& [key, amount] : pending) withPending[key] += amount;

        const Store stored(folder.path());
        ASSERT_EQ(stored.notice(), "");
        Ledger found = ledger;
        for (auto& [key, value] : found) value = stored.get(IntKey(key));
        if (found != withPending) {
            ASSERT_EQ(found, ledger) << "kill " << kill;
        }
        if (!pending.empty()) ++(found == withPending ? kept : undone);
        ledger = found;
    }
    RecordProperty("tally", fmt::format("{} matches won, {} coins left; of the deeds under way at "
                                        "a kill, {} were kept and {} undone",
                                        ledger["MatchesWon"], ledger["TotalCoins1"], kept, undone));
}

/// While one lives, the processes that start get no file larger than `bytes`, and die of a write
/// past it unless they ignore the signal that says so.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_DFL);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{.rlim_cur = bytes, .rlim_max = before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
};

TEST(Limits, AWriteThatTheSystemRefusesIsAFailedSaveAndNeverASignal) {
    const TemporaryFolder folder;
    const Ledger ledger = storeRegular(folder.path());
    std::optional<DriveProcess> game;
    {
        // A save that has grown past the limit, so that no copy of it can be made.
        const FileSizeLimit limit(std::filesystem::file_size(folder.path() + "/store.db") - 1);
        game.emplace(std::vector<std::string>{"--data-dir", folder.path()}, [] {});
    }
    game->ask("wait 1");
    EXPECT_TRUE(game->shows("Your progress cannot be saved: the disk is full"));
    game->ask("press OnCloseNotice");
    game->ask("load BoosterMenu");
    game->pressWhenShown("OnAimAssistClick");
    game->pressWhenShown("OnUnlockClick");
    game->ask("wait 2");  // Tries again.
    const int status = game->finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "failed to save as it quit";

    const Store stored(folder.path());
    EXPECT_EQ(stored.notice(), "");
    Ledger bought = ledger;
    bought["TotalCoins1"] -= 500;
    bought["AimAssistValue1"] += 3;
    Ledger found = ledger;
    for (auto& [key, value] : found) value = stored.get(IntKey(key));
    EXPECT_TRUE(found == ledger || found == bought);
}

}  // namespace
}  // namespace snooker::test
