// What a turn switch decides from the side that played and the set-up.
#include "rules/turn_rules.hpp"
#include "support/rule_rows.hpp"

namespace snooker::test {
namespace {

TEST(TurnRules, HandsTheTableOver) {
    // The side that played, hotseat, practice and the maximum-break attempt over.
    const Row<HandOver, int, bool, bool, bool> rows[] = {
        {{0, false, false, false}, {.incoming = 1, .changesSides = true}},
        {{0, true, false, false}, {.incoming = 1, .turnsCue = true, .changesSides = true}},
        {{1, false, false, false},
         {.incoming = 0, .holdsTurn = true, .turnsCue = true, .changesSides = true}},
        {{1, true, false, false},
         {.incoming = 0, .holdsTurn = true, .turnsCue = true, .changesSides = true}},
        // Practice keeps the side at the table.
        {{0, false, true, false}, {.incoming = 1}},
        {{1, false, true, false}, {.incoming = 0, .holdsTurn = true, .turnsCue = true}},
        // The lost attempt ends the frame there.
        {{0, true, false, true}, {.incoming = 1, .losesLegend = true}},
        {{1, false, false, true}, {.incoming = 0, .holdsTurn = true, .losesLegend = true}},
    };
    expectRows(handOver, rows);
    const Row<bool, bool, int> attempts[] = {
        {{true, 1}, false}, {{true, 2}, true}, {{true, 3}, true}, {{false, 5}, false}};
    expectRows(isAttemptOver, attempts);
}

TEST(TurnRules, KeepsABreakThatBeatsTheBest) {
    // The side, its break, the leaderboard's best and the side's best of the match.
    const Row<BreakRecord, int, int, int, int> rows[] = {
        {{0, 60, 50, 40}, {true, true}},  {{0, 50, 50, 40}, {false, true}},
        {{0, 40, 10, 40}, {true, false}}, {{1, 60, 50, 40}, {false, true}},
        {{1, 0, 0, 0}, {false, false}},
    };
    expectRows(breakRecord, rows);
}

}  // namespace
}  // namespace snooker::test
