// Where the cue ball stands for the break, when the pack hears of the first shot, and what a
// strike and the cue ball's contacts sound like.
#include "support/rule_rows.hpp"
#include "table/cue_ball_break_rules.hpp"
#include "table/cue_ball_sound_rules.hpp"

#include <vector>

namespace snooker::test {
namespace {

TEST(CueBallBreakRules, TheCueBallStandsOnTheLastMarkerThatNoBallCrowds) {
    const std::vector<Vec3> markers{{-20, 2, -12}, {-20, 2, -9.5F}, {-20, 0.4F, -7}};
    const Vec3 last = atHeight(markers[2], kBallHeight);
    const Vec3 middle = markers[1];
    // Just out of the last marker's room, whose radius is the root of 1.7, about 1.304, and just
    // inside it.
    const Vec3 clearOfLast = last + Vec3(0, 0, 1.31F);
    const Vec3 onLast = last + Vec3(0, 0, 1.3F);
    const Row<std::optional<Vec3>, std::vector<Vec3>, std::vector<Vec3>> rows[] = {
        {{markers, {}}, last},
        {{markers, {clearOfLast, middle + Vec3(5, 0, 0)}}, last},
        {{markers, {onLast}}, middle},
        {{markers, {onLast, middle, markers[0] + Vec3(1.2F, 0, 0)}}, std::nullopt},
        {{markers, {last + Vec3(1.3F, 0, 0), middle + Vec3(1.31F, 0, 0)}}, middle},
        {{{}, {last}}, std::nullopt},
    };
    expectRows(freeBreakMarker, rows);
}

TEST(CueBallBreakRules, TheComputerLeavesThePlayersMarkerAndThePackHearsOfTheFirstShotOnce) {
    // Break markers, and the highest that the computer's break may take.
    const Row<int, int> choices[] = {{{4}, 2}, {{2}, 0}};
    expectRows(lastComputerBreakMarker, choices);
    // The pack broken, and told already.
    const Row<bool, bool, bool> tells[] = {
        {{false, false}, true}, {{true, false}, false}, {{false, true}, false}};
    expectRows(tellsPackOfFirstShot, tells);
}

TEST(CueBallSoundRules, TheStickAndTheContactsSoundByTheShotsForce) {
    constexpr float kJustBelow = kHardShotForce - 1;
    constexpr float kJustAbove = kHardShotForce + 1;
    // The force, and whether the clock played the shot.
    const Row<std::optional<CueSound>, float, bool> sounds[] = {
        {{kJustBelow, false}, CueSound::Soft},       {{0, false}, CueSound::Soft},
        {{kHardShotForce, false}, CueSound::Medium}, {{kJustAbove, false}, CueSound::Hard},
        {{kJustAbove, true}, std::nullopt},          {{kJustBelow, true}, std::nullopt},
    };
    expectRows(stickSound, sounds);
    const Row<std::optional<float>, float, bool> volumes[] = {
        {{kJustBelow, false}, kSoftStrikeVolume},
        {{kHardShotForce, false}, kMediumStrikeVolume},
        {{kJustAbove, false}, kHardStrikeVolume},
        {{kHardShotForce, true}, std::nullopt},
    };
    expectRows(strikeVolume, volumes);
    const Row<bool, float> contacts[] = {
        {{kJustBelow}, false}, {{kHardShotForce}, true}, {{kJustAbove}, true}};
    expectRows(soundsHard, contacts);
}

}  // namespace
}  // namespace snooker::test
