// What the cue ball decides about a strike and an in-off.
#include "table/cue_ball_rules.hpp"

#include <gtest/gtest.h>

namespace snooker::test {
namespace {

TEST(CueBallRules, SteersAShotThatHasNoLineOrOnlyJustReaches) {
    struct Case {
        bool unreachable, timedOut;
        float reach;
        bool playersTurn;
        Steering steering;
    };
    const Case cases[] = {
        {true, false, 5, true, {.homes = true}},
        {true, true, 5, true, {}},
        {false, false, 5, true, {.staysOnLine = true}},
        {false, false, 5, false, {}},
        {false, false, kSoftShotReach, true, {}},
        {false, true, 5, true, {.staysOnLine = true}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(steeringFor(each.unreachable, each.timedOut, each.reach, each.playersTurn),
                  each.steering)
            << &each - cases;
    }
}

TEST(CueBallRules, AZoneChoosesSpinOrBendsASwerve) {
    struct Case {
        std::optional<SPIN> zone;
        bool swerving;
        std::optional<SpinChoice> choice;
    };
    const Case cases[] = {
        {SPIN::topspin, false, SpinChoice{SPIN::topspin, false, GuideSpin::Top}},
        {SPIN::leftspin, false, SpinChoice{SPIN::leftspin, false, GuideSpin::Left}},
        {SPIN::nospin, false, SpinChoice{SPIN::nospin, false, GuideSpin::None}},
        {std::nullopt, false, std::nullopt},
        // A swerve keeps the spin that the contacts use.
        {SPIN::rightspin, true, SpinChoice{SPIN::rightspin, true, std::nullopt}},
        {SPIN::bottomspin, true, SpinChoice{}},
        {std::nullopt, true, SpinChoice{}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(spinForZone(each.zone, each.swerving), each.choice) << &each - cases;
    }
}

TEST(CueBallRules, AfterAnInOffTheOtherSideTakesTheBall) {
    struct Case {
        int side;
        bool hotseat, practice;
        InOffHand hand;
        bool computerPlaces;
    };
    const Case cases[] = {
        {0, false, false, {true, false, achievements::FreeBall}, true},
        {1, false, false, {false, true, achievements::GotFreeBall}, false},
        {0, true, false, {true, true, achievements::FreeBall}, false},
        {1, true, false, {false, true, achievements::GotFreeBall}, false},
        {0, false, true, {true, false, std::nullopt}, false},
    };
    for (const Case& each : cases) {
        const InOffHand hand = inOffHand(each.side, each.hotseat, each.practice);
        EXPECT_EQ(hand, each.hand) << &each - cases;
        EXPECT_EQ(computerPlaces(hand.byPlayerOne, each.hotseat, each.practice),
                  each.computerPlaces)
            << &each - cases;
    }
}

}  // namespace
}  // namespace snooker::test
