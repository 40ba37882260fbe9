// Aiming by touch, what the guide shows, and the cameras.
#include "content/scenes/table/table_parts.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line.hpp"
#include "support/played_table.hpp"
#include "table/cue_aiming.hpp"
#include "table/guide_geometry.hpp"
#include "table/swipe_detector.hpp"
#include "table/table_layers.hpp"
#include "table/tags.hpp"

namespace snooker::test {
namespace {

constexpr Vec2 kMiddle{500, 300};

/// The degrees by which a drag turns the cue, once it has come to rest.
float turnBy(PlayedTable& table, Vec2 drag, int frames, Vec2 from = kMiddle) {
    // The turn is summed frame by frame, so a spin of more than half a circle comes out whole, and
    // a step from 350 to 10 degrees counts as +20. The turn made during the drag itself is added
    // as one step, so it must stay below 180. The twelve seconds after it let a flick run out.
    const Object& cue = table.object(names::kCuePivot);
    float turned = 0;
    float last = cue.euler().y;
    table.drag(from, from + drag, frames);
    for (int frame = 0; frame < 12 * kFramesPerSecond; ++frame) {
        turned += deltaAngle(last, cue.euler().y);
        last = cue.euler().y;
        table.frames();
    }
    return turned;
}

/// The name of the camera that is seen.
std::string cameraOnTop() {
    // The greatest depth wins; between equals, the first in the list.
    return (*std::ranges::max_element(Camera::all(), {}, &Camera::depth))->object().name;
}

// Both the line's own flag and its enabled state must hold, since either one can hide it.
bool shows(PlayedTable& table, std::string_view lineName) {
    const auto& line = table.object(lineName).get<Line>();
    return line.active && line.isEnabled();
}

TEST(Aiming, IsFineForSmallDragsAndFastForAFlick) {
    PlayedTable table;
    table.breakOff();
    // A long pot allows about a twentieth of a degree each way.
    EXPECT_NEAR(turnBy(table, {1, 0}, 1), 0.022F, 0.005F);
    // A drag up or down turns the cue too, at about a third of the rate of one sideways.
    EXPECT_NEAR(turnBy(table, {0, -1}, 1), -0.008F, 0.003F);
    // About 0.022 degrees a pixel, as for a single pixel. The 200 pixels below give about 0.045 a
    // pixel, so the rate grows with the length of the drag.
    EXPECT_NEAR(turnBy(table, {-100, 0}, 30), -2.2F, 0.3F);
    // The same drag turns the cue by much the same, however fast it is made, and a slow long one
    // stays fine.
    for (const int frames : {6, 30, 120}) {
        // From 33 pixels a frame down to fewer than 2.
        EXPECT_NEAR(turnBy(table, {200, 0}, frames), 9, 2.5F) << frames;
    }
    EXPECT_LT(turnBy(table, {300, 0}, 120), 15);
    // 43 pixels a frame over a long way make a flick, and the cue spins on past half a circle.
    EXPECT_GT(turnBy(table, {512, 0}, 12), 180);
    EXPECT_NEAR(turnBy(table, {0, 100}, 10, {20, 200}), 0, 0.5F) << "beside the table";
}

// Where the drag starts decides whose it is: from the slider, even 30 pixels a frame leave the cue
// alone. The second drag is nearly as long as the flick of the test above but takes 60 frames, so
// it must stay far below that turn.
TEST(Aiming, NeitherASlowDragNorOneFromThePowerControlIsAFlick) {
    PlayedTable table;
    table.breakOff();
    EXPECT_NEAR(turnBy(table, {-300, 0}, 10, table.object("PowerSlider").position()), 0, 0.01F);
    EXPECT_LT(turnBy(table, {480, 0}, 60), 70);
}

// The pause comes straight after the drag, while the cue still has turn left in it. The rotation
// must stay exactly equal, not just near.
TEST(Aiming, AFlickRestsInAPauseAndLeavesTheComputersAimAlone) {
    PlayedTable table;
    table.breakOff();
    auto& cue = table.object(names::kCuePivot).get<Gestures_Cue>();
    table.drag(kMiddle, kMiddle + Vec2(400, 0), 6);
    table.press("OnPausePress");
    const Quat paused = cue.object().rotation();
    table.wait(1);
    EXPECT_EQ(cue.object().rotation(), paused);

    // Time runs again with the flick unfinished. Once it is not the player's turn, none of that
    // rest may be added to the 40 degrees that are set from outside.
    setTimeScale(1);
    cue.IsMyTurn = false;
    cue.LookAtTarget(angleAxis(40, kUp));
    table.wait(1);
    EXPECT_NEAR(cue.object().euler().y, 40, 0.01F);
}

TEST(SpinPanel, TheDotGoesWhereTheFaceIsTappedOrDragged) {
    PlayedTable table;
    table.breakOff();
    table.pressWhenShown("OnPressSpinButton");
    table.wait(0.5);
    const Vec2 face = table.object("SpinIcon").position();
    // Checks the dot on the panel and the spin on the cue ball together, as the two must agree.
    // Offsets are in pixels from the middle of the face, with y upwards.
    const auto expectDot = [&](Vec2 offset, SPIN spin) {
        table.frames(2);
        EXPECT_LT(glm::distance(Vec2(table.object("SpinDot").position()), face + offset), 0.5F);
        EXPECT_EQ(findCueBall().currentSpin, spin);
    };
    table.tap(face + Vec2(10, 50));
    // The larger part of the offset names the spin: 50 up outweighs 10 to the right.
    expectDot({10, 50}, SPIN::topspin);
    table.drag(face + Vec2(10, 50), face + Vec2(-40, -5));
    expectDot({-40, -5}, SPIN::leftspin);
    // This point lies about 134 pixels from the middle, off the face, so the dot stays where it
    // was.
    table.tap(face + Vec2(95, 95));
    expectDot({-40, -5}, SPIN::leftspin);

    table.press("OnPressCancelButton");
    expectDot({0, 0}, SPIN::nospin);
    // Done keeps the choice, unlike Cancel above, so the dot is found in the same place when the
    // panel opens again.
    table.tap(face + Vec2(0, -70));
    table.press("OnPressDoneButton");
    table.pressWhenShown("OnPressSpinButton");
    expectDot({0, -70}, SPIN::bottomspin);

    // A swerve starts from the middle, and only swipes move it.
    table.pressWhenShown("SwerveOn");
    table.tap(face + Vec2(0, 50));
    expectDot({0, 0}, SPIN::nospin);
    table.drag(face, face + Vec2(90, 0), 40);
    // The swipe covers 90 pixels, but the dot stops at the end of its travel.
    expectDot({kSpinTravel, 0}, SPIN::rightspin);
}

TEST(SpinPanel, OpensACloseUpOfTheCueBallThatClosesWithIt) {
    PlayedTable table;
    table.breakOff();
    // The button belongs to the spin panel, so it cannot be pressed before that opens.
    EXPECT_FALSE(table.canPress("ToggleCam"));
    table.pressWhenShown("OnPressSpinButton");
    table.pressWhenShown("ToggleCam");
    table.frames(2);
    const auto& closeUp = table.object("SpinCamera").get<Camera>();
    ASSERT_TRUE(closeUp.isEnabled());
    EXPECT_EQ(cameraOnTop(), "SpinCamera");
    const Vec2 ball(closeUp.worldToScreen(table.white().position()));
    EXPECT_NEAR(ball.x, 640, 1);
    EXPECT_NEAR(ball.y, 360, 30);
    EXPECT_TRUE(table.object("CloseUpFrame").isActiveInHierarchy());

    // The contact mark sits on the near side of the ball, where the dot is on the face.
    const Vec2 face = table.object("SpinIcon").position();
    table.tap(face + Vec2(30, 50));
    table.frames(2);
    const Vec2 mark(closeUp.worldToScreen(table.object("ContactMark").position()));
    // The tap was 30 to the right and 50 up, and the mark has to be off the ball's middle the same
    // way on the screen.
    EXPECT_GT(mark.x, ball.x + 20);
    EXPECT_GT(mark.y, ball.y + 40);

    table.press("ToggleCam");
    EXPECT_FALSE(closeUp.isEnabled());
    // Switched on again so that closing the panel has a close-up to take away.
    table.press("ToggleCam");
    table.press("OnPressDoneButton");
    table.frames(2);
    EXPECT_FALSE(closeUp.isEnabled());
    EXPECT_FALSE(table.object("CloseUpFrame").isActiveInHierarchy());
}

// Nobody presses Done or ToggleCam here: the panel is left open until the turn clock runs out, and
// the camera must go off by itself.
TEST(SpinPanel, ItsCloseUpDoesNotOutlastAShotThatTheClockPlays) {
    PlayedTable table(TableMode::Hotseat);
    table.breakOff();
    table.pressWhenShown("OnPressSpinButton");
    table.pressWhenShown("ToggleCam");
    const auto& closeUp = table.object("SpinCamera").get<Camera>();
    ASSERT_TRUE(closeUp.isEnabled());
    ASSERT_TRUE(table.waitUntil([&table] { return table.shows("TIME OUT"); }, 40));
    EXPECT_FALSE(closeUp.isEnabled());
}

// Behind the cue, a drag upwards belongs to the camera and the cue must not turn at all. After the
// shot the view is from above again, and the very same drag turns the cue.
TEST(Aiming, BehindTheCueDragsUpMoveTheCameraUntilTheTopViewIsBack) {
    PlayedTable table;
    table.breakOff();
    table.pressWhenShown("OnPressTopViewButton");
    const Object& camera = table.object("Main Camera");
    const float low = camera.position().y;
    EXPECT_EQ(turnBy(table, {0, 140}, 30), 0);
    EXPECT_NEAR(camera.position().y, 22, 0.3F);
    EXPECT_GT(camera.position().y, low + 5);

    table.shoot(0);
    table.wait(2);
    EXPECT_GT(turnBy(table, {0, 140}, 30), 1);
}

// Overhead the follow camera keeps facing the table's middle however it or that point is moved.
TEST(Cameras, OverheadTheFollowCameraFacesItsTargetInTheStepAfterAnyMove) {
    PlayedTable table;
    table.breakOff();
    Object& camera = table.object("FollowCamera");
    Object& target = table.object("TopViewTarget");
    const auto facesTarget = [&] {
        return angleBetween(camera.forward(), target.position() - camera.position()) < 0.01F;
    };
    ASSERT_TRUE(facesTarget());
    // The moves add up, each starting from where the one before left the camera and its target.
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"the target moved", [&] { target.setPosition(target.position() + Vec3(3, 0, 2)); }},
        {"the camera moved", [&] { camera.setPosition(camera.position() + Vec3(-2, 1, 0)); }},
        {"the camera turned",
         [&] {
             camera.setEuler({10, 20, 0});
         }},
    };
    for (const auto& [what, move] : moves) {
        SCOPED_TRACE(what);
        move();
        // Makes sure that the move did break the alignment; otherwise the check after the frame
        // would prove nothing.
        ASSERT_FALSE(facesTarget());
        table.frames(1);
        EXPECT_TRUE(facesTarget());
    }
}

// Walks through the views in one sitting: overhead, behind the cue, following the shot, overhead
// again, and the eye view with its reset. Each check relies on the view that the last step left.
TEST(Cameras, FollowTheShotFromItsPocketAndComeBackOverhead) {
    PlayedTable table;
    table.breakOff();
    EXPECT_EQ(cameraOnTop(), "TopCamera");
    table.pressWhenShown("OnPressTopViewButton");
    EXPECT_EQ(cameraOnTop(), "Main Camera");

    // Red, cue ball and pocket lie on one line along +z, so an aim of 0 degrees is a straight pot.
    table.put(1, pocketPoint(4) - kForward * 5.0F);
    table.putWhite(pocketPoint(4) - kForward * 10.0F);
    aimCue(0);
    table.setPower(0.5F);
    table.strike();
    EXPECT_EQ(cameraOnTop(), "FollowCamera");
    const auto& follow = table.object("FollowCamera").get<Camera>();
    // The camera stands beyond the pocket and looks back at the ball coming in.
    EXPECT_GT(follow.object().position().z, pocketPoint(4).z);
    EXPECT_TRUE((Rect{400, 60, 480, 500}.contains(follow.worldToScreen(pocketPoint(4)))));

    ASSERT_TRUE(table.waitForShotEnd());
    EXPECT_EQ(cameraOnTop(), "TopCamera");
    EXPECT_EQ(store().get(keys::CamView), 0);

    table.pressWhenShown("OnPressEyeButton");
    EXPECT_EQ(cameraOnTop(), "Main Camera");
    const Vec3 eye = table.object("Main Camera").position();
    // In the eye view the drag moves the camera and leaves the cue as it is.
    EXPECT_EQ(turnBy(table, {100, 0}, 10), 0);
    EXPECT_GT(glm::distance(table.object("Main Camera").position(), eye), 10);
    table.pressWhenShown("OnEyeResetClick");
    EXPECT_EQ(cameraOnTop(), "TopCamera");
}

// The centres are 30.7 apart, so the guide's sphere touches the red after 30.7 - 0.95 = 29.75. A
// reach of 20, at a quarter of the power, ends short of it near x = 0; the reach of 30 at three
// quarters just gets there.
TEST(Guide, ReachesWithThePowerAndHoldsItsPredictionsThroughTheShot) {
    PlayedTable table;
    table.breakOff();
    table.clear();
    table.put(1, onTable(10.7F, 5));
    table.putWhite(onTable(-20, 5));
    aimCue(90);
    table.setPower(0.25F);
    EXPECT_TRUE(table.guide().IsRaycastNotReachable);
    EXPECT_NEAR(table.guide().ghostBall->position().x, onTable(0, 0).x, 0.2F);

    table.setPower(0.75F);
    EXPECT_NEAR(table.guide().ExtendedPower, 30, 0.2F);
    // The red's predicted run ends 3 beyond where it lies, at 10.7 + 3.
    EXPECT_NEAR(table.guide().softTargetPoint.x, onTable(13.7F, 0).x, 0.05F);
    table.strike();
    table.wait(1);
    // The prediction is still held a second after the strike, though the aiming line is hidden by
    // then.
    EXPECT_NEAR(table.guide().ExtendedPower, 30, 0.2F);
    EXPECT_FALSE(shows(table, "Vector CueBallLine Line"));
}

// While nothing moves the guide's answers are kept; whatever moves shows in the very next frame.
TEST(Guide, FollowsABallMovedUnderAStillAimAndATurnOfTheAimInTheNextFrame) {
    PlayedTable table;
    table.breakOff();
    table.clear();
    table.put(1, onTable(10, 0));
    table.put(2, onTable(0, 5));
    table.putWhite(onTable(-20, 0));
    aimCue(90);
    // Long enough for the guide to settle, so that the changes below meet answers that are already
    // kept.
    table.wait(3);
    const RayCastReflection& guide = table.guide();
    const auto aimedAt = [&guide] { return guide.TargetBall ? guide.TargetBall->name : ""; };
    ASSERT_EQ(aimedAt(), "1");

    struct Change {
        const char* what;
        std::function<void()> make;
        const char* aimedAt;
    };
    // Each change starts from the table that the last one left, so their order matters. The moves
    // of 0.3 and of half a degree are small enough to keep the same target: over a distance of 30,
    // half a degree shifts the line by only 0.26. The last aim runs from (-20, 0) to (0, 5), a
    // heading of about 76 degrees.
    const Change changes[] = {
        {"a ball put across the line", [&] { table.put(2, onTable(0, 0)); }, "2"},
        {"that ball moved a little", [&] { table.put(2, onTable(0, 0.3F)); }, "2"},
        {"that ball taken away", [&] { table.put(2, onTable(0, 5)); }, "1"},
        {"the aim turned a little", [] { aimCue(90.5F); }, "1"},
        {"the target moved", [&] { table.put(1, onTable(12, 0)); }, "1"},
        {"the aim turned onto the other",
         [&] {
             const Vec3 way = table.ball(2).position() - table.white().position();
             aimCue(toDegrees(std::atan2(way.x, way.z)));
         },
         "2"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const Vec3 before = guide.ghostBall->position();
        change.make();
        // One frame only, as a guide that follows later would pass with more.
        table.frames(1);
        const Vec3 next = guide.ghostBall->position();
        EXPECT_NE(next, before);
        EXPECT_EQ(aimedAt(), change.aimedAt);
        // What the next frame showed is what the guide goes on showing.
        table.wait(1);
        EXPECT_EQ(guide.ghostBall->position(), next);
    }
}

// The settings are stored before breakOff(), and each round has a table of its own. The cue ball's
// line is there in both rounds; the spin curve, the swerve curve and the assist's ghost are what a
// pro tournament without the assist leaves out.
TEST(Guide, ShowsLessInAProTournamentAndMoreWithTheAimAssist) {
    for (const bool isPro : {false, true}) {
        PlayedTable table;
        store().set(keys::ProTournament, isPro ? 1 : 0);
        store().set(keys::CURRENT_AIM_ASSIST_TYPE, isPro ? 0 : 1);
        table.breakOff();
        table.putWhite(onTable(-3, -6));
        table.aimToSend(kBlue, pocketPoint(4));
        table.wait(0.5);
        EXPECT_TRUE(shows(table, "Vector CueBallLine Line"));
        EXPECT_EQ(shows(table, names::kSpinCurve), !isPro);
        EXPECT_EQ(shows(table, "Vector SWCURVx"), !isPro);
        const Visual& assist = *table.guide().targetGhostBall;
        EXPECT_EQ(assist.isEnabled(), !isPro);
        // Holds in both rounds: the ghost is placed at the pocket even when it is not shown.
        EXPECT_LT(glm::distance(assist.object().position(), pocketPoint(4)), 1);
    }
}

TEST(Guide, LooksPastTheRedsThatAShortFrameLeavesOut) {
    for (const int reds : {15, 10, 6}) {
        SCOPED_TRACE(reds);
        PlayedTable table;
        store().set(keys::REDCOUNT, reds);
        table.breakOff();
        table.putWhite(onTable(-3, -6));
        table.aimToSend(kBlue, pocketPoint(4));
        for (int red = kFirstRed; red <= kLastRed; ++red) {
            // With 10 reds in the frame, numbers 11 to 15 must be on the layer for removed balls;
            // with 15, none.
            EXPECT_EQ(table.ball(red).layer == layers::kRemovedBall, red > reds) << "red " << red;
        }
    }
}

// No frame runs between SwerveOff() and the last check, so the line has to be back when the call
// returns.
TEST(Guide, LeavingSwerveShowsTheStraightLineWithoutWaitingForTheGuide) {
    PlayedTable table;
    table.breakOff();
    table.chooseSpin(SPIN::leftspin, true);
    EXPECT_FALSE(shows(table, "Vector CueBallLine Line"));
    findCueBall().SwerveOff();  // As the display and a peer's stance ask, between two frames.
    EXPECT_TRUE(shows(table, "Vector CueBallLine Line"));
}

// Headings show how spin bends the path. For a target sent off at 30 degrees, no spin gives the
// tangent, 30 - 90 = -60, while top spin pulls that forward to -35. Bottom spin with the target at
// -30 goes from the tangent at 60 back to 118. Near a full hit the cue ball follows its target
// with top spin, and otherwise comes straight back.
TEST(Guide, DeflectsTheCueBallBySpinAndCut) {
    const struct {
        GuideSpin spin;
        float targetYaw;  ///< The aim is along +z.
        float leavingYaw;
    } cases[] = {
        {GuideSpin::None, 30, -60},   {GuideSpin::Left, -30, 60},    {GuideSpin::None, 3, 183},
        {GuideSpin::Top, 3, 3},       {GuideSpin::Top, 50, -40},     {GuideSpin::Top, 30, -35},
        {GuideSpin::Bottom, -3, 177}, {GuideSpin::Bottom, -30, 118},
    };
    for (const auto& [spin, targetYaw, leavingYaw] : cases) {
        const Vec3 centres = heading(targetYaw) * layout::kBallRadius;
        const float cut = cutAngle(kForward, centres);
        // The cut has the opposite sign to the target's heading.
        EXPECT_NEAR(cut, -targetYaw, 0.01F);
        const Vec3 leaving = deflection(spin, cut, centres, -kRight).direction;
        EXPECT_LT(angleBetween(leaving, heading(leavingYaw)), 1) << targetYaw;
    }

    // Exactly on the bounds of a cut to the right, the cue ball takes the tangent to the left.
    const struct {
        GuideSpin spin;
        float cut;
        float side;  ///< Of the tangent that it leaves along.
    } bounds[] = {
        {GuideSpin::None, -4, 1},       {GuideSpin::Right, -4, 1},
        {GuideSpin::None, -45, 1},      {GuideSpin::Top, -45, 1},
        {GuideSpin::Bottom, -45, 1},    {GuideSpin::None, -4.01F, -1},
        {GuideSpin::None, -44.99F, -1}, {GuideSpin::Top, -45.01F, -1},
    };
    for (const auto& [spin, cut, side] : bounds) {
        const Vec3 centres = heading(-cut) * layout::kBallRadius;
        // With a cut of -4 the target leaves at 4 degrees, so side 1 means a heading of 94 and
        // side -1 one of -86. A hundredth of a degree past a bound thus turns the answer right
        // round.
        const Vec3 tangent = normalized(glm::cross(kUp, centres)) * side;
        const Vec3 leaving = deflection(spin, cut, centres, -kRight).direction;
        EXPECT_LT(angleBetween(leaving, tangent), 0.01F) << cut;
    }
}

TEST(SwipeDetector, NamesASwipeOnlyWhileArmed) {
    using enum InputHandler::eSwipeDirection;
    PlayedTable table;
    table.breakOff();
    auto& swipes = table.object(names::kCuePivot).get<InputHandler>();
    table.drag(kMiddle, kMiddle + Vec2(100, 0));
    // Not armed yet, so a drag that would count as a swipe to the right leaves no trace.
    EXPECT_EQ(swipes.m_LastSwipe, None);

    swipes.IsCueTouched = true;
    // The 8 pixels are too short and the 501 too long to count, and each must give None rather
    // than keep the name before it. Exact diagonals go to up or down, not to the sides.
    const std::pair<Vec2, InputHandler::eSwipeDirection> cases[] = {
        {{100, 20}, Right}, {{-100, 0}, Left},  {{8, 0}, None},
        {{501, 0}, None},   {{-70, -70}, Down}, {{70, 70}, Up}};
    for (const auto& [swipe, direction] : cases) {
        table.drag(kMiddle, kMiddle + swipe);
        EXPECT_EQ(swipes.m_LastSwipe, direction) << swipe.x;
    }
    EXPECT_GT(swipes.GetSwipeSpeed(), 400);
    // Reading the speed uses it up, so the second call gives 0.
    EXPECT_EQ(swipes.GetSwipeSpeed(), 0);
}

}  // namespace
}  // namespace snooker::test
