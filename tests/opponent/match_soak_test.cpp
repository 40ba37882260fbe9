// Whole frames against the computer. SNOOKER_SOAK_FRAMES=100 plays that many and prints its
// figures.
#include "shared/keys.hpp"
#include "support/played_table.hpp"
#include "support/scripted_player.hpp"
#include "support/soak_size.hpp"

#include <array>
#include <cstdlib>

namespace snooker::test {
namespace {

/// Each number is another mix of reds, cloth, level and break.
FrameRecord playFrameNumber(int number) {
    // Number 22 gives 22 % 3 = 1, so 10 reds; 22 % 2 = 0, the first cloth; 22 / 6 % 4 = 3, a
    // single match; and 22 % 5 = 2, so the computer breaks. All mixes have come up after 120
    // numbers.
    constexpr std::array kReds{6, 10, 15};
    Options options;
    options.scene = scenes::GamePlay;
    // The seed follows the number, so a frame that fails in the soak can be played again by its
    // number alone.
    options.engine.seed = 100U + number;
    PlayedGame game(options);
    store().set(keys::CurrentProfile, 1);
    store().set(keys::AUTOBREAK, 1);
    store().set(keys::CURRENT_FRAME, 1);
    store().set(keys::REDCOUNT, kReds[number % 3]);
    store().set(keys::CURRENT_CLOTH_TYPE, number % 2);
    // Levels 0 to 2 in a tournament, and the opponent of a single match.
    const int level = number / 6 % 4;
    store().set(keys::IsTournament, level < 3 ? 1 : 0);
    store().set(keys::CurrentAI, fmt::format("Opponent|{}", level));
    store().set(keys::HIGHSCORE, 1000);  // Nothing to upload, and so no wait for the network.

    ScriptedPlayer player(game);
    player.takesBreak = number % 5 < 2;
    return player.playFrame();
}

class FrameAgainstComputer : public testing::TestWithParam<int> {};

TEST_P(FrameAgainstComputer, IsPlayedToItsEnd) {
    const FrameRecord record = playFrameNumber(GetParam());
    EXPECT_TRUE(record.isFinished);
    // A frame that ends without a shot by the computer would prove nothing about it.
    EXPECT_GT(record.sides[1].shots, 0);
}

// Levels 0 and 1 and the single match; the scripted player breaks only in number 0.
INSTANTIATE_TEST_SUITE_P(Mixes, FrameAgainstComputer, testing::Values(0, 9, 22));

TEST(FramesAgainstComputer, Soak) {
    const int frames = soakSize("SNOOKER_SOAK_FRAMES", 0);
    // The skip leaves the test, so the means below never divide by 0.
    if (frames == 0) GTEST_SKIP() << "set SNOOKER_SOAK_FRAMES to run it";
    std::array<SideRecord, 2> sums{};
    int computerWins = 0;
    for (int number = 0; number < frames; ++number) {
        const FrameRecord record = playFrameNumber(number);
        EXPECT_TRUE(record.isFinished) << "frame " << number;
        // A draw counts for the computer.
        computerWins += record.scores[1] >= record.scores[0] ? 1 : 0;
        for (const int side : {0, 1}) {
            sums[side].shots += record.sides[side].shots;
            sums[side].pots += record.sides[side].pots;
            sums[side].fouls += record.sides[side].fouls;
            // Sums the best break of each frame, so the figure printed is their mean and not the
            // highest of the run.
            sums[side].bestBreak += record.sides[side].bestBreak;
        }
    }
    for (const int side : {0, 1}) {
        const auto mean = [frames](int sum) { return static_cast<double>(sum) / frames; };
        fmt::print("{} per frame: {:.1f} shots, {:.1f} pots, {:.1f} fouls, best break {:.1f}\n",
                   side == 0 ? "player" : "computer", mean(sums[side].shots), mean(sums[side].pots),
                   mean(sums[side].fouls), mean(sums[side].bestBreak));
    }
    fmt::print("the computer won {} of {}\n", computerWins, frames);
}

}  // namespace
}  // namespace snooker::test
