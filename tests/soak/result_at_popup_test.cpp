// The result of a match, and what it pays, are kept as its end popup shows them: a game that is
// closed there, or killed there, has them at its next start, once.
#include "drive/temporary_folder.hpp"
#include "engine/platform/calendar.hpp"
#include "frontend/stored_defaults.hpp"
#include "shared/achievements.hpp"
#include "support/driven_table.hpp"

#include <nlohmann/json.hpp>

namespace snooker::test {
namespace {

using Ledger = std::map<std::string, int>;

enum class Play {
    Dearly,    ///< Player 1 pots every ball, the black after each red.
    Cheaply,   ///< The same, with the yellow after each red.
    GiveAway,  ///< Player 1 misses, and player 2 pots every ball.
};

struct Ending {
    const char* name;
    Ledger setUp;
    Play play;
    Ledger kept;  ///< What the game holds at the next start.
};

const Ending kEndings[] = {
    {"a won frame of three",
     {{"CURRENT_FRAME", 3}},
     Play::Dearly,
     {{"PLAYED_FRAME", 1}, {"PLAYER_FRAME", 1}, {"MatchesWon", 0}, {"TotalCoins1", 1000}}},
    {"a won match and its level",
     {{"CURRENT_DIFFICULTY", 2}, {"TotalPoints1", 95}},
     Play::Dearly,
     {{"TotalCoins1", 1065}, {"TotalPoints1", 125}, {"MatchesWon", 1}, {"CurrentLevel1", 2}}},
    {"a lost hotseat match",
     {{"Hotseat", 1}, {"AUTOBREAK", 2}},
     Play::GiveAway,
     {{"TotalCoins1", 1000}, {"MatchesLost", 1}}},
    {"a won tournament round",
     {{"IsTournament", 1}, {"NEWTOURNAMENT", 1}, {"CurrentRound", 2}},
     Play::Dearly,
     {{"CurrentRound", 3}, {"NEWTOURNAMENT", 1}, {"TotalCoins1", 1000}, {"MatchesWon", 0}}},
    {"a won pro final and its trophy",
     {{"IsTournament", 1},
      {"ProTournament", 1},
      {"NEWTOURNAMENT", 1},
      {"PCurrentRound", 4},
      {"CurrentRound", 2},
      {"CurrentLevel1", 50}},
     Play::Dearly,
     {{"PCurrentRound", 0},
      {"CurrentRound", 2},
      {"NEWTOURNAMENT", 0},
      {"TotalCoins1", 2000},
      {"TotalPoints1", 1000}}},
    {"a lost legend",
     {{"IsLegend", 1},
      {"CurrentMatchLevel", 1},
      {"CURRENT_FRAME", 30},
      {"PLAYED_FRAME", 28},
      {"PLAYER_FRAME", 13},
      {"AI_FRAME", 15}},
     Play::Cheaply,
     {{"MatchesLost", 1}, {"TotalCoins1", 1000}}},
    {"a won legend and its level",
     {{"IsLegend", 1},
      {"CurrentMatchLevel", 3},
      {"CURRENT_FRAME", 15},
      {"PLAYED_FRAME", 14},
      {"PLAYER_FRAME", 7},
      {"AI_FRAME", 7}},
     Play::Dearly,
     {{"MatchesWon", 1}, {"TotalCoins1", 2000}, {"TotalPoints1", 1000}, {"CurrentLevel1", 2}}},
};

/// A player of a single frame against the computer, whom no achievement is left to pay.
void storeMatch(const std::string& folder, const Ledger& setUp) {
    const Calendar calendar;
    const Store stored(folder);
    writeFirstRunDefaults();
    for (int number = 1; number <= kAchievementCount; ++number) {
        store().set(keys::Ach[1][number], 1);
    }
    const Ledger plain{{"CurrentProfile", 1}, {"CURRENT_FRAME", 1},  {"REDCOUNT", 6},
                       {"AUTOBREAK", 1},      {"TotalCoins1", 1000}, {"CurrentLevel1", 1}};
    for (const Ledger& values : {plain, setUp}) {
        for (const auto& [key, value] : values) store().setValue(key, value);
    }
}

DriveProcess table(const std::string& folder) {
    return {{"--data-dir", folder, "--scene", "GamePlay"}, [] {}};
}

/// Plays the frame up to the frame at whose end its end popup first shows.
void playToPopup(DriveProcess& game, Play play) {
    openDrivenFrame(game);
    if (play == Play::GiveAway) {
        for (const char* step :
             {"aim -90", "wait 0.6", "slide PowerSlider 0.1", "wait 0.6", "press OnCueBallShoot"}) {
            game.ask(step);
        }
    }
    constexpr double kOneFrame = 1.0 / 60;
    while (potNextBall(game, play != Play::Cheaply, kOneFrame)) {
    }
    ASSERT_TRUE(game.shows("Continue"));
}

TEST(ResultAtPopup, IsKeptOnceThroughAQuitOrAKillThere) {
    for (const bool killed : {false, true}) {
        for (const Ending& ending : kEndings) {
            SCOPED_TRACE(testing::Message() << ending.name << (killed ? ", killed" : ", quit"));
            const TemporaryFolder folder;
            storeMatch(folder.path(), ending.setUp);
            {
                DriveProcess game = table(folder.path());
                ASSERT_NO_FATAL_FAILURE(playToPopup(game, ending.play));
                if (killed) {
                    game.kill();
                } else {
                    ASSERT_EQ(game.finish(), 0) << "a quit that saved";
                }
            }
            // The same table again, as the store now stands.
            DriveProcess again = table(folder.path());
            again.ask("wait 2");
            ASSERT_EQ(again.finish(), 0);

            const Store stored(folder.path());
            EXPECT_EQ(stored.notice(), "");
            Ledger found = ending.kept;
            for (auto& [key, value] : found) value = stored.get(IntKey(key));
            EXPECT_EQ(found, ending.kept);
            if (!ending.kept.contains("PLAYED_FRAME")) {
                EXPECT_EQ(stored.get(keys::PLAYED_FRAME), 0) << "the next match's first frame";
            }
        }
    }
}

}  // namespace
}  // namespace snooker::test
