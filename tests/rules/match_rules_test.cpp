// What a won match pays, and how the end popup names the winner.
#include "rules/match_rules.hpp"
#include "shared/achievements.hpp"
#include "support/rule_rows.hpp"

namespace snooker::test {
namespace {

// Difficulties 0, 1 and 2 pay 10, 20 and 30 points. Values outside that range pay no points, but
// the coins still follow the mode, and hotseat pays none. A legend pays its prize whatever the
// other two say.
TEST(MatchRules, AWonMatchPaysByItsKind) {
    // Legend, difficulty and hotseat.
    const Row<MatchReward, bool, int, bool> rows[] = {
        {{false, 0, false}, {10, kWinCoins}},
        {{false, 2, false}, {30, kWinCoins}},
        {{false, 1, true}, {20, 0}},
        {{false, 3, false}, {0, kWinCoins}},
        {{false, -1, true}, {0, 0}},
        {{true, 2, false}, {kLegendPrize, kLegendPrize}},
        {{true, 0, true}, {kLegendPrize, kLegendPrize}},
    };
    expectRows(rewardForWin, rows);
}

// The maximum-break scenario is judged before practice, and a break above the maximum still wins.
// After a frame, a decided match ends first; a legend is lost just when the match is undecided and
// the player lost the frame.
TEST(MatchRules, AFrameEndsByItsKindAndAMatchGoesOnUntilItIsDecided) {
    // The maximum-break scenario, its break, practice.
    const Row<FrameClose, bool, int, bool> closes[] = {
        {{true, kMaximumBreak, false}, FrameClose::MaximumWon},
        {{true, kMaximumBreak + 1, true}, FrameClose::MaximumWon},
        {{true, kMaximumBreak - 1, false}, FrameClose::MaximumLost},
        {{false, kMaximumBreak, true}, FrameClose::Practice},
        {{false, 0, false}, FrameClose::Settled},
    };
    expectRows(frameClose, closes);
    // Match decided, legend, player 1 won.
    const Row<AfterFrame, bool, bool, bool> next[] = {
        {{true, true, false}, AfterFrame::MatchOver},
        {{true, false, true}, AfterFrame::MatchOver},
        {{false, true, false}, AfterFrame::LegendLost},
        {{false, true, true}, AfterFrame::NextFrame},
        {{true, false, false}, AfterFrame::MatchOver},
        {{false, false, false}, AfterFrame::NextFrame}};
    expectRows(afterFrame, next);
}

// From level 1 on, the next level needs 100 points for each level held: 250 points are enough at
// level 2, which needs 200, but not at level 3, which needs 300. Level 0 needs a single point, so
// 0 points raise nothing.
TEST(MatchRules, PointsRaiseOneLevelAtATime) {
    // Total points and the level now.
    const Row<bool, int, int> rows[] = {
        {{0, 0}, false},   {{1, 0}, true},     {{99, 1}, false},
        {{100, 1}, true},  {{250, 1}, true},   {{250, 2}, true},
        {{250, 3}, false}, {{1000, 10}, true}, {{1000, 11}, false},
    };
    expectRows(reachesNextLevel, rows);
}

// Flags left out of a row are false and names empty. A hotseat name is put in capitals, including
// letters outside ASCII. The opponent's own name appears once a legend match is over, and hotseat
// takes precedence over the legend.
TEST(MatchRules, NamesTheWinner) {
    const Row<std::string, FrameWinner> rows[] = {
        {{{.playerWon = true}}, "YOU WON"},
        {{{.playerWon = true, .hotseat = true, .playerName = "zoë"}}, "ZOË WON"},
        {{{.playerWon = true, .matchOver = true, .tournament = true}}, "YOU WON"},
        {{{}}, "AI PLAYER WON"},
        {{{.matchOver = true, .tournament = true}}, "YOU LOST"},
        {{{.tournament = true}}, "AI PLAYER WON"},
        {{{.hotseat = true}}, "PLAYER 2 WON"},
        {{{.matchOver = true, .hotseat = true, .legend = true}}, "PLAYER 2 WON"},
        {{{.matchOver = true, .legend = true, .opponentName = "Ray"}}, "RAY WON"},
        {{{.legend = true, .opponentName = "Ray"}}, "AI PLAYER WON"},
    };
    expectRows(winnersLine, rows);
}

// The last field tells whether the prize is to be paid now. When it was paid before, the same
// amounts are still returned for display, with that field false.
TEST(MatchRules, TheFinalPaysAtItsFirstShowingAndOtherMatchesShowNoPrize) {
    // The final, the pro tournament, and paid before.
    const Row<std::optional<FinalPrize>, bool, bool, bool> rows[] = {
        {{false, false, false}, std::nullopt},
        {{false, true, true}, std::nullopt},
        {{true, false, false}, FinalPrize{500, kFinalCoins, true}},
        {{true, true, false}, FinalPrize{1000, kFinalCoins, true}},
        {{true, false, true}, FinalPrize{500, kFinalCoins, false}},
    };
    expectRows(finalPrize, rows);
}

// Practice gives the same buttons whether or not the match is decided. A decided match leaves just
// the way on, and both a lost tournament and the trial match leave just quit.
TEST(MatchRules, EndPopupsOfferTheButtonsOfTheirOutcomeAndMode) {
    // Practice and the match decided.
    const Row<PopupButtons, bool, bool> frames[] = {
        {{true, false}, {.restart = true, .quit = true}},
        {{true, true}, {.restart = true, .quit = true}},
        {{false, false}, {.goOn = true, .quit = true}},
        {{false, true}, {.goOn = true}},
    };
    expectRows(frameButtons, frames);
    // Won, a tournament and the trial match.
    const Row<PopupButtons, bool, bool, bool> results[] = {
        {{true, false, false}, {.restart = true, .quit = true}},
        {{true, true, false}, {.restart = true, .quit = true}},
        {{false, false, false}, {.restart = true, .quit = true}},
        {{false, true, false}, {.quit = true}},
        {{true, false, true}, {.quit = true}},
        {{false, false, true}, {.quit = true}},
    };
    expectRows(resultButtons, results);
}

// Shown seconds are rounded down, so 368.5 reads 6:08. Minutes wrap at the hour, so 3661 reads
// 1:01. Overshooting stops at 0 with the last field true, and a clock already at 0 gives nothing,
// so running out is reported once. Halves and quarters are exact in a float, which allows plain
// comparison.
TEST(MatchRules, TheLegendClockCountsDownInMinutesAndSecondsAndRunsOutOnce) {
    // Seconds left and seconds gone since.
    const Row<std::optional<LegendClock>, float, float> rows[] = {
        {{369, 0}, LegendClock{369, 6, 9, false}},
        {{369, 0.5F}, LegendClock{368.5F, 6, 8, false}},
        {{60.25F, 0.25F}, LegendClock{60, 1, 0, false}},
        {{60, 0.25F}, LegendClock{59.75F, 0, 59, false}},
        {{3661, 0}, LegendClock{3661, 1, 1, false}},
        {{0.5F, 0.5F}, LegendClock{0, 0, 0, true}},
        {{0.25F, 0.5F}, LegendClock{0, 0, 0, true}},
        {{0, 0.5F}, std::nullopt},
        {{-1, 0}, std::nullopt},
    };
    expectRows(legendClock, rows);
}

// A score earns the highest mark it has reached, so 49 still gives the one for 20, while challenge
// matches and practice earn none. A number outside the list gives an empty title but keeps the
// coins.
TEST(MatchRules, AnAchievementShowsItsTitlePaysAndIsEarnedOnce) {
    using namespace achievements;
    // The score, a challenge match and practice.
    const Row<std::optional<int>, int, bool, bool> scores[] = {
        {{19, false, false}, std::nullopt},   {{20, false, false}, TTwenty},
        {{49, false, false}, TTwenty},        {{80, false, false}, DiamondJubilee},
        {{200, false, false}, DoubleCentury}, {{100, true, false}, std::nullopt},
        {{150, false, true}, std::nullopt},
    };
    expectRows(scoreAchievement, scores);
    // The number and earned before.
    const Row<std::optional<Award>, int, bool> awards[] = {
        {{FullCentury, false}, Award{"Full Century", false, kAchievementCoins}},
        {{FreeBall, false}, Award{"Free Ball", true, kAchievementCoins}},
        {{FreeBall, true}, std::nullopt},
        {{Blunder, true}, std::nullopt},
        {{0, false}, Award{"", false, kAchievementCoins}},
        {{kAchievementCount + 1, false}, Award{"", false, kAchievementCoins}},
    };
    expectRows(firstAward, awards);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(awardFor(GotFreeBall), (Award{"Got Free Ball", false, kAchievementCoins}));
}

}  // namespace
}  // namespace snooker::test
