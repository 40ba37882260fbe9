// What a turn switch decides from the side that played and the set-up.
#include "rules/turn_rules.hpp"

#include <gtest/gtest.h>

namespace snooker::test {
namespace {

TEST(TurnRules, HandsTheTableOver) {
    struct Case {
        int outgoing;
        bool hotseat, practice, attemptOver;
        HandOver hand;
    };
    const Case cases[] = {
        {0, false, false, false, {.incoming = 1, .changesSides = true}},
        {0, true, false, false, {.incoming = 1, .turnsCue = true, .changesSides = true}},
        {1,
         false,
         false,
         false,
         {.incoming = 0, .holdsTurn = true, .turnsCue = true, .changesSides = true}},
        {1,
         true,
         false,
         false,
         {.incoming = 0, .holdsTurn = true, .turnsCue = true, .changesSides = true}},
        // Practice keeps the side at the table.
        {0, false, true, false, {.incoming = 1}},
        {1, false, true, false, {.incoming = 0, .holdsTurn = true, .turnsCue = true}},
        // The lost attempt ends the frame there.
        {0, true, false, true, {.incoming = 1, .losesLegend = true}},
        {1, false, false, true, {.incoming = 0, .holdsTurn = true, .losesLegend = true}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(handOver(each.outgoing, each.hotseat, each.practice, each.attemptOver), each.hand)
            << &each - cases;
    }
    EXPECT_FALSE(isAttemptOver(true, 1));
    EXPECT_TRUE(isAttemptOver(true, 2));
    EXPECT_FALSE(isAttemptOver(false, 5));
}

TEST(TurnRules, KeepsABreakThatBeatsTheBest) {
    struct Case {
        int side, points, leaderboardBest, matchBest;
        BreakRecord record;
    };
    const Case cases[] = {
        {0, 60, 50, 40, {true, true}},  {0, 50, 50, 40, {false, true}},
        {0, 40, 10, 40, {true, false}}, {1, 60, 50, 40, {false, true}},
        {1, 0, 0, 0, {false, false}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(breakRecord(each.side, each.points, each.leaderboardBest, each.matchBest),
                  each.record)
            << &each - cases;
    }
}

}  // namespace
}  // namespace snooker::test
