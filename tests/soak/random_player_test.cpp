// SNOOKER_ACTIONS sets the length of each run, and SNOOKER_SEED its seed.
#include "soak/random_player.hpp"

#include "shared/keys.hpp"
#include "support/soak_size.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace snooker::test {
namespace {

void playAtRandom(GameKind kind) {
    const auto seed = static_cast<std::uint64_t>(soakSize("SNOOKER_SEED", 1));
    Driver game({.game = kind, .engine = {.seed = seed}});
    RandomPlayer player(game, seed);

    for (int left = soakSize("SNOOKER_ACTIONS", 1000); left > 0; --left) {
        player.act();
        ASSERT_TRUE(player.findsWayOn()) << player.trail();
        for (const auto& [level, text] : game.takeLog()) {
            ASSERT_NE(level, LogLevel::Error) << text << '\n' << player.trail();
        }
        for (int profile = 0; profile <= 3; ++profile) {
            ASSERT_GE(store().get(keys::TotalCoins[profile]), 0) << player.trail();
            ASSERT_GE(store().get(keys::AimAssistValue[profile]), 0) << player.trail();
        }
        game.takeSounds();
    }

    std::string pressed;
    for (const auto& [handler, count] : player.presses()) {
        pressed += fmt::format("{}:{} ", handler, count);
    }
    testing::Test::RecordProperty("presses", pressed);
}

TEST(RandomPlayer, CannotBreakTheSnookerGame) {
    playAtRandom(GameKind::Snooker);
}

TEST(RandomPlayer, CannotBreakTheRevolverGame) {
    playAtRandom(GameKind::Revolver);
}

}  // namespace
}  // namespace snooker::test
