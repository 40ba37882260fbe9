// What a won match pays, and how the end popup names the winner.
#include "rules/match_rules.hpp"
#include "support/rule_rows.hpp"

namespace snooker::test {
namespace {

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

TEST(MatchRules, PointsRaiseOneLevelAtATime) {
    // Total points and the level now.
    const Row<bool, int, int> rows[] = {
        {{0, 0}, false},   {{1, 0}, true},     {{99, 1}, false},
        {{100, 1}, true},  {{250, 1}, true},   {{250, 2}, true},
        {{250, 3}, false}, {{1000, 10}, true}, {{1000, 11}, false},
    };
    expectRows(reachesNextLevel, rows);
}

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

}  // namespace
}  // namespace snooker::test
