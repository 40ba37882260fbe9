/*
 * Posts touch events to an Input and checks what each frame then shows of them. Events wait in a
 * queue, and beginFrame takes as many as one frame can show: moves add up, but a finger's going
 * down and its going up each get a frame of their own. Given a time, a frame also leaves alone
 * what came later than that. The pointer follows the first finger.
 */
#include "engine/platform/input.hpp"

#include <gmock/gmock.h>

namespace engine::test {
namespace {

using enum TouchEvent::Kind;

// All five events are posted before the first frame, as after a long pause. The two moves share
// one frame with a delta of 8, from 1 to 9, and the second touch waits until the first has been
// seen to end.
TEST(Input, AQuickDragStillShowsEachOfItsPhases) {
    Input input;
    for (const TouchEvent event : {TouchEvent{Down, {1, 1}},
                                   {Move, {5, 1}},
                                   {Move, {9, 1}},
                                   {Up, {9, 1}},
                                   {Down, {20, 20}}}) {
        input.post(event);
    }
    std::vector<std::tuple<TouchPhase, float, bool, bool>> seen;
    for (int frame = 0; frame < 5; ++frame) {
        input.beginFrame();
        // `at` throws on an empty list, so this also checks that there is a touch in each frame,
        // the one in which it ends included.
        const Touch& touch = input.touches().at(0);
        seen.emplace_back(touch.phase, touch.delta.x, input.pointer().began, input.pointer().held);
    }
    using enum TouchPhase;
    EXPECT_THAT(seen, testing::ElementsAre(
                          std::tuple(Began, 0, true, true), std::tuple(Moved, 8, false, true),
                          std::tuple(Ended, 0, false, false), std::tuple(Began, 0, true, true),
                          std::tuple(Stationary, 0, false, true)));
}

// A frame that runs late, to catch up, still sees the finger where it was in its own time.
TEST(Input, AFrameTakesWhatCameByItsTimeAndATapWithinOneStillGetsTwo) {
    using namespace std::chrono_literals;
    const InputTime start;
    Input input;
    for (const auto& [event, ms] :
         std::initializer_list<std::pair<TouchEvent, int>>{{{Down, {1, 1}}, 1},
                                                           {{Move, {3, 1}}, 10},
                                                           {{Move, {5, 1}}, 20},
                                                           {{Move, {9, 1}}, 40},
                                                           {{Up, {9, 1}}, 41},
                                                           {{Down, {20, 20}}, 70},
                                                           {{Up, {20, 20}}, 72}}) {
        input.post(event, start + std::chrono::milliseconds(ms));
    }
    std::vector<std::tuple<TouchPhase, float, bool>> seen;
    for (int frame = 1; frame <= 6; ++frame) {
        // The division is in whole milliseconds, so the frames fall at 16, 33, 50, 66, 83 and 100.
        // The second takes the moves at 10 and 20, from 1 to 5, and the third the move at 40. The
        // finger's lift at 41 is in time for the third too, but has to wait for the fourth.
        input.beginFrame(start + frame * 50ms / 3);
        const Touch& touch = input.touches().at(0);
        seen.emplace_back(touch.phase, touch.delta.x, input.pointer().held);
    }
    using enum TouchPhase;
    EXPECT_THAT(seen,
                testing::ElementsAre(std::tuple(Began, 0, true), std::tuple(Moved, 4, true),
                                     std::tuple(Moved, 4, true), std::tuple(Ended, 0, false),
                                     std::tuple(Began, 0, true), std::tuple(Ended, 0, false)));
}

TEST(Input, ASecondFingerCountsOnlyWithMultiTouchAndNeverMovesThePointer) {
    for (const bool multiTouch : {false, true}) {
        Input input;
        input.multiTouch = multiTouch;
        input.post(TouchEvent{Down, {1, 1}, 0});
        // The last number tells the fingers apart. This one goes down in the same frame as the
        // first.
        input.post(TouchEvent{Down, {7, 7}, 1});
        input.post(TouchEvent{Move, {8, 8}, 1});
        input.beginFrame();
        // The second finger's move cannot share a frame with its going down, so it takes another
        // frame before it could disturb the pointer.
        input.beginFrame();
        EXPECT_EQ(input.touches().size(), multiTouch ? 2 : 1);
        EXPECT_EQ(input.pointerPosition(), Vec2(1, 1));
    }
}

}  // namespace
}  // namespace engine::test
