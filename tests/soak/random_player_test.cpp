// SNOOKER_ACTIONS sets the length of each run, and SNOOKER_SEED its seed. With an odd seed the
// leaderboard answers at once, so the run can be repeated; with an even one it takes its time.
#include "soak/random_player.hpp"

#include "shared/keys.hpp"
#include "support/soak_size.hpp"

#include <gtest/gtest.h>

namespace snooker::test {
namespace {

/// The one error that the player itself causes, by losing the network while a video runs.
constexpr std::string_view kLostVideo = "Video failed to show.";

void expectNoDebts() {
    for (int profile = 0; profile <= 3; ++profile) {
        EXPECT_GE(store().get(keys::TotalCoins[profile]), 0);
        EXPECT_GE(store().get(keys::AimAssistValue[profile]), 0);
    }
    for (const IntKey& key : {keys::CoinsCollection, keys::Freespin, keys::LuckyCharmFreeSkip}) {
        EXPECT_GE(store().get(key), 0) << key.name();
    }
}

void playAtRandom(GameKind kind) {
    const auto seed = static_cast<std::uint64_t>(soakSize("SNOOKER_SEED", 1));
    PlayedGame game(Options{.game = kind, .engine = {.seed = seed}});
    game.setLockstep(seed % 2 == 1);
    RandomPlayer player(game, seed);

    for (int left = soakSize("SNOOKER_ACTIONS", 1000); left > 0; --left) {
        player.act();
        EXPECT_TRUE(player.findsWayOn());
        for (const auto& [level, text] : game.takeLog()) {
            EXPECT_TRUE(level != LogLevel::Error || text == kLostVideo) << text;
        }
        expectNoDebts();
        ASSERT_FALSE(testing::Test::HasFailure()) << player.trail();
        game.takeSounds();
    }
    testing::Test::RecordProperty("tally", player.tally());
}

TEST(RandomPlayer, CannotBreakTheSnookerGame) {
    playAtRandom(GameKind::Snooker);
}

TEST(RandomPlayer, CannotBreakTheRevolverGame) {
    playAtRandom(GameKind::Revolver);
}

}  // namespace
}  // namespace snooker::test
