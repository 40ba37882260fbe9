// What the cue ball decides at the end of a shot and at the next aim.
#include "table/cue_ball_shot_end_rules.hpp"
#include "support/rule_rows.hpp"

namespace snooker::test {
namespace {

// The defaults describe a ball at rest, with `swerveDone` already true, so a row below names only
// what differs from them.
constexpr RestState kStill{};

TEST(CueBallShotEndRules, OnlyAStillBallWithNothingToWaitForRests) {
    const Row<bool, RestState> rows[] = {
        {{kStill}, true},
        {{{.speed = kRestSpeed * 0.99F, .angularSpeed = kRestSpeed * 0.99F}}, true},
        {{{.speed = kRestSpeed}}, false},
        {{{.angularSpeed = kRestSpeed}}, false},
        {{{.acceptsStrike = true}}, false},
        {{{.inHand = true}}, false},
        {{{.pottedAndAway = true}}, false},
        {{{.swerveDone = false}}, false},
    };
    // The limit itself counts as moving: 0.99 of `kRestSpeed` in both speeds rests, while exactly
    // `kRestSpeed` in either one does not.
    expectRows(isAtRest, rows);
    // At rest, and watching already.
    const Row<RestWatch, bool, bool> watch[] = {
        {{true, false}, RestWatch::Starts},
        {{true, true}, RestWatch::Keeps},
        {{false, true}, RestWatch::Stops},
        {{false, false}, RestWatch::Keeps},
    };
    // `Starts` and `Stops` mark a change only; while the watch already agrees with the ball, the
    // answer is `Keeps`.
    expectRows(restWatch, watch);
}

constexpr ShotEndState kOver{
    .restConfirmed = true, .struckThisRun = true, .atRest = true, .touchedABall = true};

/// `kOver` with those flags the other way.
template <class... Flags>
constexpr ShotEndState flipped(Flags... flags) {
    // A copy, since `kOver` is constant. The fold flips the flags in turn, so one named twice
    // would end as it began.
    ShotEndState shot = kOver;
    ((shot.*flags = !(shot.*flags)), ...);
    return shot;
}

TEST(CueBallShotEndRules, AShotEndsOnlyAfterItsSecondOfRestAndFoulsWhenItTouchedNothing) {
    using S = ShotEndState;
    // The last row fixes the order of the checks: with no ball touched and a stun pending, the
    // shot stays `Open` and is not yet `OverWithoutATouch`.
    const Row<ShotEnd, ShotEndState> rows[] = {
        {{kOver}, ShotEnd::Over},
        {{flipped(&S::touchedABall)}, ShotEnd::OverWithoutATouch},
        // What holds the shot open.
        {{flipped(&S::restConfirmed)}, ShotEnd::Open},
        {{flipped(&S::struckThisRun)}, ShotEnd::Open},
        {{flipped(&S::atRest)}, ShotEnd::Open},
        {{flipped(&S::stunPending)}, ShotEnd::Open},
        {{flipped(&S::touchedABall, &S::stunPending)}, ShotEnd::Open},
    };
    expectRows(shotEnd, rows);
    // The turn of a person, and a challenge match.
    const Row<bool, bool, bool> panels[] = {
        {{true, false}, true}, {{true, true}, false}, {{false, false}, false}};
    expectRows(showsShotPanels, panels);
}

TEST(CueBallShotEndRules, TheSecondPlayerSeesTheIconOfTheOneBallOn) {
    // Red's icon is 0, a real answer, so having no single ball on needs `std::nullopt` and not a
    // zero.
    const Row<std::optional<int>, BALL_TYPE> rows[] = {
        {{E_RED_BALL}, 0},   {{E_YELLOW_BALL}, 1},         {{E_GREEN_BALL}, 2},
        {{E_BROWN_BALL}, 3}, {{E_BLUE_BALL}, 4},           {{E_PINK_BALL}, 5},
        {{E_BLACK_BALL}, 6}, {{E_ANY_BALL}, std::nullopt}, {{E_COLOR_BALL}, std::nullopt},
    };
    expectRows(secondPlayersHintIcon, rows);
}

}  // namespace
}  // namespace snooker::test
