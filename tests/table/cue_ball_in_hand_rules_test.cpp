// What the cue ball decides while it is out of play and in the hand.
#include "table/cue_ball_in_hand_rules.hpp"
#include "support/rule_rows.hpp"

namespace snooker::test {
namespace {

TEST(CueBallInHandRules, OnlyAPressOnTheDPicksTheBallUpAndItFollowsUntilTheLift) {
    constexpr HandPointer kPressOnDee{.held = true, .onDee = true, .onDeeLayer = true};
    constexpr HandPointer kOffDee{.held = true};
    // Dragging already, whether the latest press began on the D, and the pointer.
    const Row<HandDrag, bool, bool, HandPointer> rows[] = {
        // A press picks it up, but moves it only from the next frame.
        {{false, true, kPressOnDee}, {.dragging = true}},
        {{false, true, {.held = true, .overWidget = true, .onDee = true}}, {}},
        {{false, true, kOffDee}, {}},
        {{false, true, {.onDee = true, .onDeeLayer = true}}, {}},
        {{false, true, {.held = true, .ended = true, .onDee = true}}, {}},
        // A drag follows the pointer over the D, and stops at the lift.
        {{true, true, kPressOnDee}, {.dragging = true, .follows = true}},
        {{true, true, {.held = true, .overWidget = true, .onDeeLayer = true}},
         {.dragging = true, .follows = true}},
        {{true, true, {.ended = true, .onDeeLayer = true}}, {.follows = true}},
        {{true, true, kOffDee}, {.dragging = true}},
        {{true, true, {.held = true, .onDee = true}}, {.dragging = true}},
        {{true, false, kPressOnDee}, {.dragging = true}},
    };
    expectRows(handDrag, rows);
    // Held, on the D, and whether it could move before.
    const Row<bool, bool, bool, bool> moves[] = {
        {{true, true, false}, true},
        {{true, false, true}, false},
        {{false, false, true}, true},
        {{false, true, false}, false},
    };
    expectRows(mayMoveInHand, moves);
}

TEST(CueBallInHandRules, APlacementStartsTheFrameOrTheNextShotAndTheTrialTeachesItOnce) {
    const Row<Placing, bool> rows[] = {{{false}, Placing::Frame}, {{true}, Placing::NextShot}};
    expectRows(placing, rows);
    // The trial match, and the lesson already seen.
    const Row<bool, bool, bool> lessons[] = {
        {{true, false}, true}, {{true, true}, false}, {{false, false}, false}};
    expectRows(endsPlacingTutorial, lessons);
    const Row<float, bool> waits[] = {{{false}, kInOffSeconds}, {{true}, kChallengeInOffSeconds}};
    expectRows(inOffSeconds, waits);
}

}  // namespace
}  // namespace snooker::test
