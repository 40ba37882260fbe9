// How the rolling cue ball is steered, before and at each contact, and what its first touch tells.
#include "table/cue_ball_contact_rules.hpp"
#include "support/rule_rows.hpp"

namespace snooker::test {
namespace {

TEST(CueBallContactRules, APersonsRollingShotKeepsToItsSteeringsUntilTheShotIsOver) {
    constexpr RollingState kAll{
        .humanSide = true, .staysOnLine = true, .homes = true, .acuteCut = true};
    constexpr RollingSteering kEvery{.onLine = true, .homes = true, .intoCut = true};
    const auto but = [](RollingState ball, bool RollingState::*flag) {
        ball.*flag = !(ball.*flag);
        return ball;
    };
    const Row<RollingSteering, RollingState> rows[] = {
        {{kAll}, kEvery},
        {{{.humanSide = true, .homes = true}}, {.homes = true}},
        {{{.humanSide = true, .staysOnLine = true}}, {.onLine = true}},
        {{{.humanSide = true, .acuteCut = true}}, {.intoCut = true}},
        {{{.humanSide = true}}, {}},
        // What leaves the ball alone.
        {{but(kAll, &RollingState::acceptsStrike)}, {}},
        {{but(kAll, &RollingState::inOff)}, {}},
        {{but(kAll, &RollingState::clockForced)}, {}},
        {{but(kAll, &RollingState::swerving)}, {}},
        {{but(kAll, &RollingState::humanSide)}, {}},
    };
    expectRows(rollingSteering, rows);
}

TEST(CueBallContactRules, TheCueBallLeavesAnObjectBallBySpinOrByWhereTheContactLies) {
    using enum BallLeave;
    constexpr float kSoftPower = kHardFollowPower - 0.01F;
    constexpr BallLeaving kOnToGhost{};
    const Row<BallLeaving, BallContactState> rows[] = {
        // A person's stroke with spin, whatever came before.
        {{{.humanSide = true, .spinLeft = GuideSpin::Bottom, .earlierContacts = 1}},
         {.way = Draw, .speedFactor = kBottomSpinFactor, .usesUpSpin = true}},
        {{{.humanSide = true, .spinLeft = GuideSpin::Top, .power = kSoftPower}},
         {.way = Follow, .speedFactor = kSoftFollowFactor, .usesUpSpin = true}},
        {{{.humanSide = true, .spinLeft = GuideSpin::Top, .power = kHardFollowPower}},
         {.way = Follow, .speedFactor = kHardFollowFactor, .usesUpSpin = true}},
        {{{.humanSide = true, .spinLeft = GuideSpin::Left, .fullBall = true}},
         {.speedFactor = kSideSpinFactor, .usesUpSpin = true}},
        {{{.humanSide = true, .spinLeft = GuideSpin::Right}},
         {.speedFactor = kSideSpinFactor, .usesUpSpin = true}},
        // Without spin left.
        {{{.humanSide = true}}, kOnToGhost},
        {{{.humanSide = true, .earlierContacts = 2, .fullBall = true}},
         {.way = AwayFromContact, .speedFactor = kLaterContactFactor}},
        {{{.humanSide = true, .fullBall = true}}, {.way = Stun, .stunDrag = kHumanStunDrag}},
        // A swerve keeps no spin for its contacts, yet its side spin stuns no ball.
        {{{.humanSide = true, .spin = SPIN::topspin, .fullBall = true}}, kOnToGhost},
        // The computer's shots never take the spin path, and keep out of pockets.
        {{{.spinLeft = GuideSpin::Top, .fullBall = true}},
         {.way = Stun, .stunDrag = kComputerStunDrag, .avoidsPockets = true}},
        {{{.spinLeft = GuideSpin::Bottom}}, {.avoidsPockets = true}},
        {{{.earlierContacts = 1}},
         {.way = AwayFromContact, .speedFactor = kLaterContactFactor, .avoidsPockets = true}},
    };
    expectRows(ballLeaving, rows);
}

TEST(CueBallContactRules, ACushionSendsAFirstContactOnAndTheComputersReboundToItsBall) {
    using enum CushionLeave;
    // A person's turn, earlier contacts, a rebound shot and its cushion already come.
    const Row<CushionLeave, bool, int, bool, bool> rows[] = {
        {{true, 0, false, false}, TowardGhost}, {{true, 0, true, false}, TowardGhost},
        {{true, 1, false, false}, PushOff},     {{true, 1, true, false}, PushOff},
        {{false, 0, true, false}, Rebound},     {{false, 3, true, false}, Rebound},
        {{false, 0, true, true}, PushOff},      {{false, 0, false, false}, PushOff},
    };
    expectRows(cushionLeave, rows);
    // The computer plays a red, and the ball in the rebound's way.
    const Row<bool, bool, int> dodges[] = {
        {{true, kYellow}, true}, {{true, kBlack}, true},  {{true, kLastRed}, false},
        {{true, 0}, false},      {{false, kPink}, false},
    };
    expectRows(reboundDodges, dodges);
}

TEST(CueBallContactRules, AFirstTouchIsCheckedAsAColourOnlyWhileAnyColourIsOn) {
    const Row<int, BALL_TYPE, int> rows[] = {
        {{E_COLOR_BALL, kPink}, kPink}, {{E_COLOR_BALL, 3}, 3},    {{E_RED_BALL, kPink}, -1},
        {{E_PINK_BALL, kPink}, -1},     {{E_ANY_BALL, kBlue}, -1},
    };
    expectRows(firstTouchedColour, rows);
}

}  // namespace
}  // namespace snooker::test
