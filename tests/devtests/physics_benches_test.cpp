/*
 * Plays the physics benches through taps, keys and buttons, then reads their components and
 * bodies. Motion happens in the frames that a wait runs, so a test acts, lets time pass and then
 * looks. Steps within a test build on one another, while a new BenchGame opens its scene afresh.
 * Distances and speeds from the simulation are checked with a tolerance or a bound.
 */
#include "devtests/ball_forces.hpp"
#include "devtests/bench_game.hpp"
#include "devtests/path_examples.hpp"
#include "devtests/steering_tests.hpp"
#include "engine/physics/body.hpp"
#include "shared/keys.hpp"

namespace snooker::test {
namespace {

using testing::ElementsAre;

constexpr Vec2 kCloth{640, 300};

TEST(BallForces, ThePushedBallIsCaughtAsItLeavesTheGate) {
    BenchGame game("BallForces");
    game.hit("u");
    const auto& body = game.object("Pushed").get<Body>();
    EXPECT_NEAR(body.velocity().x, 25, 0.5F);
    game.wait(4);
    // Caught means made a child of the gate; the r key below has to undo that.
    EXPECT_EQ(body.object().parent(), &game.object("Gate"));
    EXPECT_NEAR(game.gap("Pushed", "Gate"), 2.45F, 0.1F);
    EXPECT_THAT(game.logged(), ElementsAre("Collide here..."));

    game.hit("r");
    EXPECT_EQ(game.object("Pushed").parent(), nullptr);
}

TEST(BallForces, TheMonitorLogsEachStageOfTheFirstRunOnly) {
    BenchGame game("BallForces");
    for (int run = 0; run < 2; ++run) {
        game.tap(kCloth);
        EXPECT_GT(game.object("Struck").get<Body>().speed(), 35);
        game.wait(10);
    }
    // The log is taken once, after both runs, so a second set of stages would show up here.
    EXPECT_THAT(game.logged(), ElementsAre("rolling", "slowing", "sleeping"));
}

TEST(BallForces, KeysSpinTheBallAboutItsOwnAxes) {
    BenchGame game("BallForces");
    Object& ball = game.object("Spun");
    EXPECT_TRUE(game.shows("at rest"));
    struct Row {
        const char* key;
        Vec3 axis;
        const char* shown;
    };
    for (const auto& [key, axis, shown] : {Row{"w", kUp, "about its own (0.0, 1.0, 0.0)"},
                                           Row{"s", -kUp, "about its own (0.0, -1.0, 0.0)"},
                                           Row{"a", -kRight, "about its own (-1.0, 0.0, 0.0)"},
                                           Row{"d", kRight, "about its own (1.0, 0.0, 0.0)"}}) {
        // Each key starts from a sleeping ball, so the spin measured is not left over from the row
        // before.
        ball.get<Body>().sleep();
        game.hit(key);
        const Vec3 spin = normalized(ball.get<Body>().angularVelocity());
        // The axis is the ball's own, so its rotation turns it into world space first. A product
        // above 0.99 allows about 8 degrees between the directions.
        EXPECT_GT(glm::dot(spin, ball.rotation() * axis), 0.99F) << key;
        EXPECT_TRUE(game.shows(shown)) << key;
    }
}

TEST(Steering, RunsFromAPressUntilTheTargetsTrigger) {
    BenchGame game("Steering");
    const auto& test = game.object("White 1").get<_PhyTraveltest>();
    game.tap(kCloth);
    EXPECT_NEAR(test.tempMag, 10.003F, 1e-3F);
    // isShoot is cleared on arrival, and the second tap below shows that the shot can then be
    // started again.
    ASSERT_TRUE(game.waitUntil([&] { return !test.isShoot; }, 5));
    EXPECT_NEAR(game.gap("White 1", "Target 1"), 2, 0.2F);
    EXPECT_NEAR(test.distx, 26, 0.2F);
    EXPECT_NEAR(game.lineFrom("White 1"), 1.5F, 0.2F);
    game.tap(kCloth);
    EXPECT_TRUE(test.isShoot);
}

TEST(Steering, StrengthForceGoesToATargetOnEitherSideAndRestsLevelWithIt) {
    // The ball starts 10 short of the target and 3 to either side, or level with it. From the side
    // it has to close in to less than 4; level with it, it must not move at all.
    for (const float side : {-1.0F, 0.0F, 1.0F}) {
        BenchGame game("Steering");
        game.place("White 3", game.object("Target 3").position() + Vec3(-10, 0, 3 * side));
        game.hit("f");
        game.wait(4);
        if (side == 0) {
            EXPECT_NEAR(game.gap("White 3", "Target 3"), 10, 1e-4F);
        } else {
            EXPECT_LT(game.gap("White 3", "Target 3"), 4) << side;
        }
    }
}

TEST(SwerveSliders, SetTheTorqueWhichTheDeadBallEnds) {
    BenchGame game("SwerveSliders");
    auto& test = game.object("White").get<_Ptest>();
    struct Setting {
        float slider;
        const char* side;
        float torque;
        float offset;
    };
    // The rows depend on their order. On the right, torque is 10000 less ten times the slider, so
    // 25 gives 9750. Center keeps the 9200 that 80 has just set, and the slider at 0 leaves the
    // offset at -0.8 until 2 changes it.
    for (const auto& [slider, side, torque, offset] : {Setting{80, "<< Left", 9200, -0.8F},
                                                       {50, "Center", 9200, -0.8F},
                                                       {0, "Right >>", 10000, -0.8F},
                                                       {2, "Right >>", 9980, 2.5F},
                                                       {25, "Right >>", 9750, 2.5F}}) {
        test.vSliderValue = slider;
        game.frames(2);
        EXPECT_TRUE(game.shows(std::string("Swerve Direction ") + side)) << slider;
        EXPECT_FLOAT_EQ(test.Z, torque) << slider;
        EXPECT_FLOAT_EQ(test.ypos, offset) << slider;
    }
    EXPECT_TRUE(game.shows("Adjust Force :3500"));

    game.hit("left");
    game.frames();
    EXPECT_GT(game.object("White").get<Body>().angularVelocity().z, 6);
    game.hit("space");
    EXPECT_TRUE(game.waitUntil([&] { return !test.isLeft; }, 2));
}

TEST(SwervePath, KeysKeepToTheirLimitsAndTheShotEndsInAPush) {
    BenchGame game("SwervePath");
    const auto& example = game.object("White").get<_SwerveExample>();
    // Seven presses are more than the range holds, so the values shown are the limits themselves.
    game.hit("up", 7);
    EXPECT_TRUE(game.shows("speed 3, force 3000"));
    game.hit("down", 7);
    EXPECT_TRUE(game.shows("speed 1, force 500"));

    game.hit("space");
    game.wait(0.5);
    EXPECT_LT(game.gap("White", "Middle"), 2);
    ASSERT_TRUE(game.waitUntil([&] { return !example.isMove; }, 1));
    game.frames();
    EXPECT_LT(game.gap("White", "GhostBall"), 0.3F);
    EXPECT_NEAR(game.object("White").get<Body>().velocity().z, 2.5F, 0.1F);
    // isTakeShoot stays false after the shot and is true again once the wait below has passed.
    EXPECT_FALSE(example.isTakeShoot);
    game.wait(9.1);
    EXPECT_TRUE(example.isTakeShoot);
}

TEST(SwerveSwitch, TheTickIsStoredPinsTheLockAndArmsTheShot) {
    BenchGame game("SwerveSwitch");
    const auto& example = game.object("White").get<PutOnPathExample>();
    // Before the switch is ticked the button must do nothing: percentage stays at 0 and the lock
    // stays away from the ball.
    game.press("GetShoot");
    EXPECT_EQ(example.percentage, 0);
    EXPECT_GT(game.gap("Lock", "White"), 1);

    game.tap({60, 610});
    game.frames(3);
    EXPECT_TRUE(game.shows("Swerve >ON"));
    EXPECT_EQ(store().get(keys::Swerve), 2);
    EXPECT_EQ(game.gap("Lock", "White"), 0);

    game.press("GetShoot");
    game.wait(1);
    // The shot uses up the stored tick, which goes from 2 back to 0, and the ball and the lock
    // part again.
    EXPECT_EQ(store().get(keys::Swerve), 0);
    EXPECT_NEAR(example.percentage, 0.975F, 0.001F);
    EXPECT_GT(game.gap("Lock", "White"), 35);
}

}  // namespace
}  // namespace snooker::test
