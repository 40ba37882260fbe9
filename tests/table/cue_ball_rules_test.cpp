// What the cue ball decides about a strike and an in-off.
#include "table/cue_ball_rules.hpp"
#include "support/rule_rows.hpp"

namespace snooker::test {
namespace {

TEST(CueBallRules, AStrikesForceTakesTheCueOutsideAChallengeAndTheClocksShotBarelyMoves) {
    const float levelled = shotForce(5000, 0.4F, 3);
    const float plain = shotForce(5000, 0.4F, 0);
    ASSERT_NE(levelled, plain);
    // Strength, slider, cue level, challenge match and the clock's shot.
    const Row<float, float, float, int, bool, bool> rows[] = {
        {{5000, 0.4F, 3, false, false}, levelled},
        {{5000, 0.4F, 3, true, false}, plain},
        {{5000, 0.4F, 3, false, true}, kTimedOutForce},
        {{5000, 0.4F, 0, true, true}, kTimedOutForce},
    };
    expectRows(strikeForce, rows);
    const Row<bool, float, SPIN> swerves[] = {
        {{kLeastForceForSpin, SPIN::leftspin}, false},
        {{kLeastForceForSpin - 1, SPIN::rightspin}, true},
        {{kLeastForceForSpin * 10, SPIN::nospin}, true},
    };
    expectRows(dropsSwerve, swerves);
}

TEST(CueBallRules, SteersAShotThatHasNoLineOrOnlyJustReaches) {
    // Target out of reach, the clock's shot, the reach left beyond the target, the player's turn.
    const Row<Steering, bool, bool, float, bool> rows[] = {
        {{true, false, 5, true}, {.homes = true}},
        {{true, true, 5, true}, {}},
        {{false, false, 5, true}, {.staysOnLine = true}},
        {{false, false, 5, false}, {}},
        {{false, false, kSoftShotReach, true}, {}},
        {{false, true, 5, true}, {.staysOnLine = true}},
    };
    expectRows(steeringFor, rows);
}

TEST(CueBallRules, AZoneChoosesSpinOrBendsASwerve) {
    const Row<std::optional<SpinChoice>, std::optional<SPIN>, bool> rows[] = {
        {{SPIN::topspin, false}, SpinChoice{SPIN::topspin, false, GuideSpin::Top}},
        {{SPIN::leftspin, false}, SpinChoice{SPIN::leftspin, false, GuideSpin::Left}},
        {{SPIN::nospin, false}, SpinChoice{SPIN::nospin, false, GuideSpin::None}},
        {{std::nullopt, false}, std::nullopt},
        // A swerve keeps the spin that the contacts use.
        {{SPIN::rightspin, true}, SpinChoice{SPIN::rightspin, true, std::nullopt}},
        {{SPIN::bottomspin, true}, SpinChoice{}},
        {{std::nullopt, true}, SpinChoice{}},
    };
    expectRows(spinForZone, rows);
}

TEST(CueBallRules, AfterAnInOffTheOtherSideTakesTheBall) {
    // The side at the table, hotseat and practice.
    const Row<InOffHand, int, bool, bool> rows[] = {
        {{0, false, false}, {true, false, achievements::FreeBall}},
        {{1, false, false}, {false, true, achievements::GotFreeBall}},
        {{0, true, false}, {true, true, achievements::FreeBall}},
        {{1, true, false}, {false, true, achievements::GotFreeBall}},
        {{0, false, true}, {true, false, std::nullopt}},
    };
    expectRows(inOffHand, rows);
    // Player 1's in-off, hotseat and practice.
    const Row<bool, bool, bool, bool> placing[] = {{{true, false, false}, true},
                                                   {{true, true, false}, false},
                                                   {{true, false, true}, false},
                                                   {{false, false, false}, false},
                                                   {{false, true, false}, false}};
    expectRows(computerPlaces, placing);
}

}  // namespace
}  // namespace snooker::test
