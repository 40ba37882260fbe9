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
