// What the display decides from the set-up and the player's state.
#include "rules/display_rules.hpp"
#include "rules/match_rules.hpp"
#include "support/rule_rows.hpp"

namespace snooker::test {
namespace {

// The clock is given as the fraction of the turn that is left, so 0.5 of this is 15 seconds.
constexpr float kTurn = 30;

TEST(DisplayRules, TheClockRunsOutOutsidePracticeAndShowsWholeSeconds) {
    // A row lists the arguments first and the result last, though the result's type comes first in
    // Row. Time is up a little before zero: 0.02 still plays on, 0.0099 does not.
    const Row<bool, float, bool> timeUp[] = {
        {{1, false}, false},      {{0.02F, false}, false}, {{0.0099F, false}, true},
        {{0.0099F, true}, false}, {{0, false}, true},      {{0, true}, false},
    };
    expectRows(isTurnTimeUp, timeUp);
    // Seconds round up: 0.02 of 30 is 0.6 and shows 1, and 29.5 shows 30. The clock thus still
    // reads 1 when the time is already up.
    const Row<int, float, float> seconds[] = {
        {{1, kTurn}, 30},        {{0.5F, kTurn}, 15},          {{0.02F, kTurn}, 1},
        {{1 / kTurn, kTurn}, 1}, {{29.5F / kTurn, kTurn}, 30}, {{0.0099F, kTurn}, 1},
    };
    expectRows(clockSeconds, seconds);
}

TEST(DisplayRules, ThePowerControlGivesItsStrengthAndAFeebleOneForNothing) {
    constexpr float kFull = 15000;
    EXPECT_EQ(cueStrength(1, kFull), kFull);
    EXPECT_EQ(cueStrength(0.5F, kFull), kFull / 2);
    // Strength is in proportion to the control: 0.001 of 15000 is 15.
    EXPECT_FLOAT_EQ(cueStrength(0.001F, kFull), 15);
    // In proportion this would be 0.75; so small a power counts as none and gets the fixed
    // strength.
    EXPECT_EQ(cueStrength(0.00005F, kFull), kNoPowerStrength);
    EXPECT_EQ(cueStrength(0, kFull), kNoPowerStrength);
}

TEST(DisplayRules, TheClothIsTheChosenTableOrTheFirst) {
    // Choices count from 1 and indices from 0, so choice 4 of 4 gives 3. Choices outside 1 to 4
    // give the first table, and so does a valid choice 3 when the flag is set.
    const Row<int, int, int, bool> rows[] = {
        {{1, 4, false}, 0}, {{4, 4, false}, 3},  {{5, 4, false}, 0},
        {{0, 4, false}, 0}, {{-2, 4, false}, 0}, {{3, 4, true}, 0},
    };
    expectRows(clothIndex, rows);
}

TEST(DisplayRules, ARestartCostsAVideoNothingOrCoins) {
    // With the first flag set the number decides, 1 for Legend and 2 or 3 for Video, even if the
    // last flag is set as well. Without it the number does not matter in these rows.
    const Row<RestartWay, bool, int, bool> rows[] = {
        {{false, 0, false}, RestartWay::Paid},    {{false, 3, false}, RestartWay::Paid},
        {{false, 0, true}, RestartWay::Practice}, {{true, 1, false}, RestartWay::Legend},
        {{true, 2, false}, RestartWay::Video},    {{true, 3, true}, RestartWay::Video},
    };
    expectRows(restartWay, rows);
    EXPECT_EQ(coinsForWin(false), kWinCoins);
    EXPECT_EQ(coinsForWin(true), 0);
}

TEST(DisplayRules, QuittingGivesATournamentUpOnlyInItsFirstRound) {
    // Rounds count from 0, so only round 0 of a tournament gives it up.
    const Row<bool, bool, int> rows[] = {
        {{true, 0}, true}, {{true, 1}, false}, {{true, 4}, false}, {{false, 0}, false}};
    expectRows(givesUpTournament, rows);
}

TEST(DisplayRules, ThePauseMenuOffersARestartWhereOneIsAllowed) {
    // The first flag outranks the third: the third alone leaves no choice at all, but both
    // together still give the plain menu.
    const Row<PauseChoice, bool, bool, bool> rows[] = {
        {{false, false, false}, PauseChoice::WithRestart},
        {{true, false, false}, PauseChoice::Plain},
        {{false, true, false}, PauseChoice::Plain},
        {{false, false, true}, PauseChoice::None},
        {{true, false, true}, PauseChoice::Plain},
    };
    expectRows(pauseChoice, rows);
}

TEST(DisplayRules, TheAimAssistSpendsAUseOncePerShot) {
    // The uses left are looked at before the press is found to be a repeat: -1 with the last flag
    // set still offers the shop, while 3 with it is ignored. With none left, the second flag turns
    // the offer into an ignored press.
    const Row<AimAssistPress, int, bool, bool> presses[] = {
        {{3, false, false}, AimAssistPress::Spend},
        {{1, true, false}, AimAssistPress::Spend},
        {{3, false, true}, AimAssistPress::Ignored},
        {{0, true, false}, AimAssistPress::Ignored},
        {{0, false, false}, AimAssistPress::OfferShop},
        {{-1, false, true}, AimAssistPress::OfferShop},
    };
    expectRows(aimAssistPress, presses);
    // Either of the first two flags hides the control, but the third brings it back even when both
    // are set.
    const Row<bool, bool, bool, bool> shown[] = {{{false, false, false}, true},
                                                 {{true, false, false}, false},
                                                 {{false, true, false}, false},
                                                 {{true, true, true}, true}};
    expectRows(showsAimAssist, shown);  // In the modes that sell it, and the trial that teaches it.
}

TEST(DisplayRules, ATurnIsShownForAPersonOrTheComputerWithItsOwnBanner) {
    using enum TurnBanner;
    // The side to play, hotseat, a remote opponent and the game paused.
    const Row<std::optional<TurnShown>, int, bool, bool, bool> rows[] = {
        {{0, false, false, false}, TurnShown{true, Player}},
        {{0, false, true, false}, TurnShown{true, Player}},
        {{0, true, false, false}, TurnShown{true, Player1}},
        {{1, true, false, false}, TurnShown{true, Player2}},
        {{1, true, true, false}, TurnShown{true, Player2}},
        {{1, false, false, false}, TurnShown{false, Computer}},
        {{1, false, true, false}, TurnShown{false, Remote}},
        {{2, false, false, false}, TurnShown{false, Computer}},
        {{0, false, false, true}, std::nullopt},
        {{1, true, true, true}, std::nullopt},
    };
    // A pause hides the banner whatever else holds. Hotseat outranks a remote opponent, and a side
    // other than 0 counts as the opponent's, as side 2 shows.
    expectRows(turnShown, rows);
}

// A challenge match shows nothing, with or without practice. Practice keeps the label but does not
// look for a blunder.
TEST(DisplayRules, AFoulIsShownAndTheOwnFoulOfAShotWithoutAFreeBallIsABlunder) {
    // A challenge match and practice.
    const Row<FoulShown, bool, bool> shown[] = {
        {{false, false}, {.label = true, .checksBlunder = true}},
        {{false, true}, {.label = true}},
        {{true, false}, {}},
        {{true, true}, {}},
    };
    expectRows(foulShown, shown);
    // The player's turn and "Free Ball" earned by the shot.
    const Row<bool, bool, bool> blunders[] = {{{true, false}, true},
                                              {{true, true}, false},
                                              {{false, false}, false},
                                              {{false, true}, false}};
    expectRows(earnsBlunder, blunders);
}

// Only quitting offline and outside the pause menu goes ahead without a question.
TEST(DisplayRules, QuittingAsksFirstFromThePauseAndAlwaysOnline) {
    // An online match and quit pressed in the pause menu.
    const Row<bool, bool, bool> rows[] = {{{false, false}, false},
                                          {{false, true}, true},
                                          {{true, false}, true},
                                          {{true, true}, true}};
    expectRows(quitAsksFirst, rows);
    const Row<bool, bool> resets[] = {{{false}, true}, {{true}, false}};
    expectRows(cueReturnsToRest, resets);  // Unless the next aim has begun.
}

TEST(DisplayRules, TheTrialsHintsComeInTurnEachAtItsOwnMomentAndOnce) {
    using enum TrialHint;
    // None follows itself, so asking again after the last hint does not start the round anew.
    const Row<TrialHint, TrialHint> order[] = {
        {{MoveCue}, Power}, {{Power}, AimAssist}, {{AimAssist}, None}, {{None}, None}};
    expectRows(hintAfter, order);
    // A hint is due in the trial as long as its own lesson is not marked. The other lessons do not
    // count: Power is due even before MoveCue is done, so the order rests on hintAfter and not on
    // this rule.
    const Row<bool, TrialLessons, TrialHint> due[] = {
        {{TrialLessons{}, MoveCue}, false},
        {{{.trial = true}, MoveCue}, true},
        {{{.trial = true, .moveCue = true}, MoveCue}, false},
        {{{.trial = true, .moveCue = true}, Power}, true},
        {{{.trial = true}, Power}, true},
        {{{.trial = true, .power = true}, Power}, false},
        {{{.trial = true, .moveCue = true, .power = true}, AimAssist}, true},
        {{{.trial = true, .aimAssist = true}, AimAssist}, false},
        {{{.power = true}, AimAssist}, false},
        {{{.trial = true}, None}, false},
    };
    expectRows(isHintDue, due);
    // The controls wait for the cue hint, and come with the power hint after it.
    const Row<bool, TrialLessons> start[] = {
        {{TrialLessons{}}, true},
        {{{.trial = true}}, false},
        {{{.trial = true, .moveCue = true}}, true},
        {{{.trial = true, .power = true, .aimAssist = true}}, false},
    };
    // In the trial only the moveCue lesson brings the controls at once; having the other two
    // marked is not enough.
    expectRows(controlsAtStart, start);
}

}  // namespace
}  // namespace snooker::test
