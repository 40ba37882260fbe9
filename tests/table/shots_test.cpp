// Whole shots at the real table: balls go where the guide shows.
#include "engine/core/random.hpp"
#include "engine/render/line.hpp"
#include "support/played_table.hpp"
#include "support/soak_size.hpp"
#include "table/camera_controller.hpp"
#include "table/tags.hpp"

#include <cstdlib>

namespace snooker::test {
namespace {

constexpr int kRed = 1;

// The margin is how far inside the cloth's edge the point must be. A negative one widens the area
// instead, as expectSoundTable() uses it.
bool isOnCloth(Vec3 point, float margin) {
    return std::abs(point.x - layout::kCenter.x) <= layout::kHalfLength - margin &&
           std::abs(point.z - layout::kCenter.z) <= layout::kHalfWidth - margin;
}

float yawOf(Vec3 direction) {
    // Yaw is measured from +z toward +x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90. The arguments
    // are in this order so that the result can go straight to aimCue().
    return toDegrees(std::atan2(direction.x, direction.z));
}

/// The level angle between two directions.
float degreesApart(Vec3 a, Vec3 b) {
    return angleBetween(atHeight(a, 0), atHeight(b, 0));
}

/// The way from the first to the last point of a drawn line, which must be showing.
Vec3 shownBy(PlayedTable& table, std::string_view lineName) {
    const auto& line = table.object(lineName).get<Line>();
    // EXPECT is used because gtest's ASSERT macros work only in functions that return void. After
    // a failure the direction is still returned.
    EXPECT_TRUE(line.active && line.isEnabled()) << lineName;
    return line.points().back() - line.points().front();
}

/// Runs until the red moves, and gives the cue ball's velocity just after.
Vec3 cueBallAfterContact(PlayedTable& table) {
    const Body& red = table.ball(kRed).get<Body>();
    // The red must be at rest when this is called, or the wait ends at once with a velocity from
    // before the contact.
    EXPECT_TRUE(table.waitUntil([&red] { return red.speed() > 0; }, 5));
    return table.white().get<Body>().velocity();
}

class OpenPots : public testing::TestWithParam<int> {};

TEST_P(OpenPots, Drop) {
    constexpr int kShots = 34;
    const int pocket = GetParam();
    const Vec3 target = pocketPoint(pocket);
    // Pockets are numbered from 1 and the array from 0. The yaw points from the pocket into the
    // table, and the blue is placed around that direction.
    const float inward = yawOf(-layout::kPockets[pocket - 1].outward);
    const float spread = pocket == 3 || pocket == 4 ? 60 : 44;
    // The pocket is the seed, so each run plays the same shots and a failure can be repeated.
    RandomStream random(pocket);
    PlayedTable table;
    store().set(keys::CURRENT_CLOTH_TYPE, pocket % 2);
    table.breakOff();

    int dropped = 0;
    // The count goes up only for a shot that is played. Draws that are off the cloth or cut too
    // thinly are drawn again, so there are exactly kShots of them to compare with at the end.
    for (int shot = 0; shot < kShots;) {
        const float approach = inward + random.real(-spread, spread);
        const Vec3 blue = target + heading(approach) * random.real(2, 35);
        const float distance = random.real(3, 30);
        // The cue ball lies beyond the blue as seen from the pocket, turned by up to 50 degrees
        // from the line of the pot.
        const Vec3 white = blue + heading(approach + random.real(-50, 50)) * distance;
        if (!isOnCloth(blue, 0.5F) || !isOnCloth(white, 0.5F)) continue;

        table.clear();
        table.put(kBlue, blue);
        table.putWhite(white);
        table.aimToSend(kBlue, target);
        // The least power grows with the distance to the blue: 3 away allows 24 / 72, a third,
        // while 30 away asks for 51 / 72, about 0.71.
        table.setPower(random.real((distance + 21) / 72, 1));
        if (std::abs(RayCastReflection::checkAngle) >= 55) continue;
        ++shot;
        EXPECT_EQ(CameraController::Instance->LastPocketTargetIndex, pocket);

        table.strike();
        // Tells a pot in the chosen pocket from a fluke in another one, which isPotted() would
        // count as well.
        const auto isNear = [&] { return glm::distance(table.ball(kBlue).position(), target) < 4; };
        const auto isSettled = [&] {
            return table.isPotted(kBlue) || tablePhase() != TablePhase::Running;
        };
        ASSERT_TRUE(table.waitUntil(isSettled));
        // Counted before the shot ends, because a potted colour may be back on its spot after
        // that.
        dropped += table.isPotted(kBlue) && isNear() ? 1 : 0;
        ASSERT_TRUE(table.waitForShotEnd());
        // An in-off leaves the cue ball in hand, and the next shot can only be set up once its
        // place is confirmed.
        if (tablePhase() == TablePhase::InHand) table.confirmPlacing();
    }
    EXPECT_EQ(dropped, kShots);
}

// The end of Range is not included, so this runs pockets 1 to 6.
INSTANTIATE_TEST_SUITE_P(Pocket, OpenPots, testing::Range(1, 7));

/// The guide's sphere is wider than a ball, which thickens every cut a little.
TEST(Shots, AnOrdinaryPotAlsoDropsWhenAimedAtTheTruePointOfContact) {
    const struct {
        float cut;
        float toPocket;
    } cases[] = {{20, 30}, {-30, 18}, {40, 10}, {-50, 5}};
    for (const auto& [cut, toPocket] : cases) {
        PlayedTable table;
        table.breakOff();
        table.clear();
        const Vec3 red = pocketPoint(1) + heading(60) * toPocket;
        // Where the cue ball's centre is as it touches the red: two radii behind it on the line to
        // the pocket. The cue ball then comes in at the given cut to that line, for example along
        // 80 for a cut of 20.
        const Vec3 contact = red + heading(60) * (2 * layout::kBallRadius);
        table.put(kRed, red);
        table.putWhite(contact + heading(60 + cut) * 8.0F);
        table.aimAt(contact);
        table.shoot(0.6F);
        EXPECT_TRUE(table.isPotted(kRed)) << cut;
    }
}

TEST(Shots, SpinAndPowerSetTheTargetsSpeed) {
    const struct {
        SPIN spin;
        float power;
        float distance;
        float factor;
    } cases[] = {
        {SPIN::nospin, 0.5F, 18, 2},         {SPIN::nospin, 0.5F, 23, 0.5F},
        {SPIN::leftspin, 0.5F, 10, 0.8F},    {SPIN::topspin, 0.58F, 10, 1.5F},
        {SPIN::bottomspin, 0.58F, 10, 1.3F}, {SPIN::topspin, 0.62F, 10, 4},
    };
    for (const auto& [spin, power, distance, factor] : cases) {
        PlayedTable table;
        store().set(keys::mySound, 1);
        table.breakOff();
        table.shoot(0);
        table.clear();
        table.put(kRed, onTable(0, 3));
        table.putWhite(onTable(distance, 3));
        if (spin != SPIN::nospin) table.chooseSpin(spin);
        aimCue(-90);
        table.setPower(power);
        table.strike();

        const Body& white = table.white().get<Body>();
        const Body& red = table.ball(kRed).get<Body>();
        float given = 0;
        while (red.speed() == 0 && tablePhase() == TablePhase::Running) {
            // What a full impact alone would give the red. With equal masses that is 1.95 / 2 =
            // 0.975 of the cue ball's speed. It is worked out before each frame, so after the loop
            // it holds the speed just before the contact.
            given = 1.95F * white.speed() * white.mass / (white.mass + red.mass);
            // Emptied before each frame, so that only the sounds of the frame with the contact are
            // left after the loop.
            table.takeSounds();
            table.frames();
        }
        EXPECT_NEAR(red.speed() / given, factor, 0.04F * factor) << power << " " << distance;
        const auto sounds = table.takeSounds();
        EXPECT_EQ(sounds.size(), 2) << "each ball's";
        for (const auto& sound : sounds) EXPECT_GT(sound.volume, 0) << "also toward -x";
    }
}

TEST(Shots, TheSoftestRollsItsTargetToTheRingOnItsLine) {
    for (const float distance : {15.0F, 22.0F, 27.0F}) {
        PlayedTable table;
        table.breakOff();
        table.shoot(0);
        table.clear();
        table.put(kRed, onTable(5, 5));
        table.putWhite(onTable(5 - distance, 5));
        table.aimAt(onTable(5, 5.3F));
        const Object& ring = table.object("RestMark");
        // The ring shows only for a soft shot: 0.47 is already too much for it, 0.4 is not.
        table.setPower(0.47F);
        EXPECT_FALSE(ring.get<Visual>().isEnabled());
        table.setPower(0.4F);
        EXPECT_TRUE(ring.get<Visual>().isEnabled());

        // Read before the shot, while the ring still belongs to it, and brought to ball height so
        // that only the level distance counts.
        const Vec3 rest = atHeight(ring.position(), kBallHeight);
        table.shoot(0.4F);
        EXPECT_LT(glm::distance(table.ball(kRed).position(), rest), 0.3F) << distance;
    }
}

TEST(Shots, ABallThatGlidesIntoAPocketsMouthGlidesOnUntilItsGlideEndsAndThenDrops) {
    PlayedTable table;
    table.breakOff();
    table.shoot(0);
    table.clear();
    const Vec3 pocket = pocketPoint(1);
    const Vec3 inward = -layout::kPockets[0].outward;
    table.put(kRed, pocket + inward * 0.3F);
    table.putWhite(pocket + inward * 4.3F);
    table.aimToSend(kRed, pocket);
    table.setPower(0.28F);
    table.strike();
    const Object& red = table.ball(kRed);
    ASSERT_TRUE(table.waitUntil([&red] { return red.position().y < kBallHeight - 0.1F; }, 2));
    const float mouth = red.position().y;
    table.frames();
    // One frame after it began to sink, the red must still be at nearly the same height instead of
    // falling freely.
    EXPECT_NEAR(red.position().y, mouth, 0.1F);
    EXPECT_TRUE(table.waitForShotEnd());
    EXPECT_TRUE(table.isPotted(kRed));
}

TEST(Shots, TheCueBallLeavesItsTargetAlongTheSpinCurve) {
    const struct {
        SPIN spin;
        float cut;    ///< Across the red's centre.
        float least;  ///< How far along the aim the cue ball ends from the contact...
        float most;   ///< ...and at most.
    } cases[] = {
        {SPIN::topspin, 0, 4, 30},    {SPIN::bottomspin, 0, -30, -3},
        {SPIN::topspin, 0.3F, 4, 40}, {SPIN::bottomspin, -0.3F, -30, -3},
        {SPIN::nospin, 0.5F, 1, 40},  {SPIN::leftspin, -0.5F, 1, 40},
    };
    for (const auto& [spin, cut, least, most] : cases) {
        SCOPED_TRACE(fmt::format("spin {} cut {}", static_cast<int>(spin), cut));
        PlayedTable table;
        table.breakOff();
        table.shoot(0);  // The balls are heavier for a frame's first shot.
        table.clear();
        table.put(kRed, onTable(-5, 3));
        table.putWhite(onTable(-15, 3));
        if (spin != SPIN::nospin) table.chooseSpin(spin);
        table.aimAt(onTable(-5, 3 + cut));
        table.setPower(0.5F);
        // Both lines are read before the strike, since they are the forecast that the real
        // velocities are measured against.
        const Vec3 cueLine = shownBy(table, names::kSpinCurve);
        const Vec3 redLine = shownBy(table, "Vector SWCURVx");

        table.strike();
        EXPECT_LT(degreesApart(cueBallAfterContact(table), cueLine), 5);
        EXPECT_LT(degreesApart(table.ball(kRed).get<Body>().velocity(), redLine), 2);
        table.put(kRed, onTable(27, -13));  // Or it would come back and spoil the measure.
        table.wait(1.5);
        // In a full hit the cue ball's centre is at -5 - 0.9 = -5.9 when it touches the red. A
        // positive result means it ran on, a negative one that it came back.
        const float along = table.white().position().x - onTable(-5.9F, 0).x;
        EXPECT_GT(along, least);
        EXPECT_LT(along, most);
    }
}

TEST(Shots, AFullBallWithoutSpinStopsDeadAndWaitsForTheTarget) {
    PlayedTable table;
    table.breakOff();
    table.clear();
    table.put(kRed, onTable(0, 5));
    table.putWhite(onTable(0, -5));
    table.aimAt(onTable(0.05F, 5));
    table.setPower(0.5F);
    table.strike();
    // Exactly zero although the aim was 0.05 off centre, so a nearly full hit counts as full.
    EXPECT_EQ(cueBallAfterContact(table), kZero);
    table.put(kRed, onTable(20, 0));
    const double contact = gameClock().time();
    ASSERT_TRUE(table.waitForShotEnd());
    // The cue ball lies still from the contact on, yet the shot lasts 3.5 seconds more, not the
    // single second that follows an ordinary rest.
    EXPECT_NEAR(gameClock().time() - contact, 3.5, 0.1);
    // The red stood at 5, so the cue ball stopped two radii short of it, at 5 - 0.9 = 4.1.
    EXPECT_LT(glm::distance(table.white().position(), onTable(0, 4.1F)), 0.1F);
}

TEST(Shots, SideSpinTurnsTheReboundAsItsLineShows) {
    const struct {
        SPIN spin;
        float yaw;
    } cases[] = {{SPIN::nospin, 170}, {SPIN::rightspin, 134}, {SPIN::leftspin, -135}};
    // A plain rebound mirrors the aim: 10 becomes 180 - 10 = 170. Right spin turns that by 36
    // degrees to 134, and left spin by 55 the other way, to 225, written as -135.
    for (const auto& [spin, yaw] : cases) {
        SCOPED_TRACE(static_cast<int>(spin));
        PlayedTable table;
        table.breakOff();
        table.clear();
        table.putWhite(onTable(-14, 0));
        if (spin != SPIN::nospin) table.chooseSpin(spin);
        aimCue(10);
        table.setPower(0.6F);
        const Vec3 line = shownBy(table, "Vector ReboundLine Line");
        EXPECT_LT(degreesApart(line, heading(yaw)), 12);

        table.strike();
        const Body& white = table.white().get<Body>();
        // The ball leaves toward +z, so the first negative z means that it has come off the
        // cushion.
        ASSERT_TRUE(table.waitUntil([&white] { return white.velocity().z < 0; }, 2));
        EXPECT_LT(degreesApart(white.velocity(), line), 3);
    }
}

TEST(Shots, ASwerveBendsRoundABallToWhereItsLineEnds) {
    // With left spin the aim goes to yaws above 90, toward -z, and the curve brings the ball back.
    // Right spin is the mirror image.
    for (const auto& [spin, side] : {std::pair{SPIN::leftspin, 1.0F}, {SPIN::rightspin, -1.0F}}) {
        PlayedTable table;
        table.breakOff();
        table.clear();
        table.putWhite(onTable(-20, 0));
        table.put(kBlack, onTable(-11, 0));
        table.put(kRed, onTable(-2, 0));
        table.chooseSpin(spin, true);
        table.setPower(0.5F);
        // Aimed wide of the black, a little more each time, until the curve comes back to the red.
        for (float wide = 8; wide < 25 && table.guide().TargetBall != table.ball(kRed); ++wide) {
            aimCue(90 + side * wide);
            // The guide needs frames to follow the new aim before its target can be asked for.
            table.frames(2);
        }
        // The loop also ends when no angle was found, so this has to be checked before the strike.
        ASSERT_EQ(table.guide().TargetBall, Ref<Object>(table.ball(kRed)));
        const Vec3 lineEnd = table.white().position() + shownBy(table, names::kSwerveCurve);
        EXPECT_LT(glm::distance(lineEnd, table.ball(kRed).position()), 0.5F);
        const Vec3 redLine = shownBy(table, "Vector SWCURVx");

        table.strike();
        cueBallAfterContact(table);
        // Exactly where it was put, so the cue ball went round the black without touching it.
        EXPECT_EQ(table.ball(kBlack).position(), onTable(-11, 0));
        EXPECT_LT(degreesApart(table.ball(kRed).get<Body>().velocity(), redLine), 3);
        EXPECT_TRUE(table.waitForShotEnd());
    }
}

// Top or back spin chosen before the swerve still sets the target's speed at its first contact.
TEST(Shots, ASwerveMeetsItsTargetWithTheSpinChosenBeforeIt) {
    const auto targetSpeed = [](SPIN before) {
        PlayedTable table;
        table.breakOff();
        table.clear();
        table.putWhite(onTable(-20, 0));
        table.put(kRed, onTable(-8, 0));
        if (before != SPIN::nospin) table.chooseSpin(before);
        // Chosen second, because the swerve takes the place of the earlier spin on the cue ball,
        // and the test asks whether that one still counts.
        table.chooseSpin(SPIN::leftspin, true);
        table.setPower(0.58F);
        for (float wide = 1; wide < 25 && table.guide().TargetBall != table.ball(kRed); ++wide) {
            aimCue(90 + wide);
            table.frames(2);
        }
        EXPECT_EQ(table.guide().TargetBall, Ref<Object>(table.ball(kRed)));
        table.strike();
        const Body& red = table.ball(kRed).get<Body>();
        EXPECT_TRUE(table.waitUntil([&red] { return red.speed() > 0; }, 5));
        return red.speed();
    };
    // Without spin the target leaves at twice what the impact gave it.
    const float plain = targetSpeed(SPIN::nospin);
    // At this power top spin multiplies the impact's speed by 1.5 and no spin by 2, which makes
    // 0.75 here and 1.3 / 2 = 0.65 for back spin. Dividing by the plain shot saves measuring the
    // impact itself.
    EXPECT_NEAR(targetSpeed(SPIN::topspin) / plain, 1.5F / 2, 0.03F);
    EXPECT_NEAR(targetSpeed(SPIN::bottomspin) / plain, 1.3F / 2, 0.03F);
}

TEST(Shots, ASwerveIntoACushionComesOffItAsItsLineShows) {
    for (const auto& [spin, yaw] : {std::pair{SPIN::leftspin, 30.0F}, {SPIN::rightspin, -30.0F}}) {
        SCOPED_TRACE(static_cast<int>(spin));
        PlayedTable table;
        table.breakOff();
        table.clear();
        table.putWhite(onTable(-10, -6));
        aimCue(190);  // Whatever this shows must not steer the swerve.
        table.setPower(0.5F);
        table.chooseSpin(spin, true);
        aimCue(yaw);
        table.frames(2);
        const Vec3 line = shownBy(table, "Vector ReboundLine Line");

        table.strike();
        const Body& white = table.white().get<Body>();
        // Both swerves set off toward +z, so a negative z shows that the cushion has been met.
        ASSERT_TRUE(table.waitUntil([&white] { return white.velocity().z < 0; }, 5));
        EXPECT_LT(degreesApart(white.velocity(), line), 5);
    }
}

TEST(Shots, AShotThatReachesNothingStopsWhereItsLineEndsAndStaysThere) {
    // Also once a swerve's side was chosen and the swerve then switched off.
    for (const bool afterSwerve : {false, true}) {
        SCOPED_TRACE(afterSwerve);
        PlayedTable table;
        table.breakOff();
        table.clear();
        table.putWhite(onTable(-20, 5));
        if (afterSwerve) {
            table.pressWhenShown("OnPressSpinButton");
            table.pressWhenShown("SwerveOn");
            // The drag picks a side for the swerve. That choice must have no effect once the
            // swerve is off again.
            table.drag({700, 360}, {500, 360}, 40);
            table.pressWhenShown("SwerveOff");
            table.pressWhenShown("OnPressDoneButton");
        }
        aimCue(90);
        table.shoot(0.05F);
        const Vec3 rest = table.white().position();
        EXPECT_LT(glm::distance(rest, onTable(-16, 5)), 0.6F);
        table.wait(2);
        // Equal to the last digit after two more seconds, so nothing goes on pushing the ball once
        // the shot is over.
        EXPECT_EQ(table.white().position(), rest);
    }
}

/// Balls anywhere on the cloth, many of them tight on a cushion or on each other.
void scatter(PlayedTable& table, RandomStream& random) {
    std::vector<Vec3> taken;
    const auto freePlace = [&] {
        // Just over a ball's radius of 0.45, so a ball at the limit lies 0.001 off the cushion
        // without being in it.
        constexpr float kX = layout::kHalfLength - 0.451F;
        constexpr float kZ = layout::kHalfWidth - 0.451F;
        while (true) {
            // Drawing up to 1.1 and clamping to 1 puts about one ball in eleven exactly at a
            // limit, which is how many end up tight on a cushion.
            Vec3 place = onTable(std::clamp(random.real(-1.1F, 1.1F), -1.0F, 1.0F) * (kX - 1),
                                 std::clamp(random.real(-1.1F, 1.1F), -1.0F, 1.0F) * kZ);
            if (!taken.empty() && random.integer(0, 3) == 0) {
                // A place 0.005 clear of a ball already there. It can still be off the cloth or
                // inside a third ball, and then the loop draws again.
                place = random.pick(taken) + heading(random.real(0, 360)) * 0.905F;
            }
            const auto touches = [place](Vec3 other) { return glm::distance(place, other) < 0.9F; };
            if (isOnCloth(place, 0.45F) && std::ranges::none_of(taken, touches)) {
                // The lambda returns a copy, so it does not matter that the list may move its
                // elements as it grows.
                return taken.emplace_back(place);
            }
        }
    };
    for (int number = kFirstRed; number <= kBlack; ++number) table.put(number, freePlace());
    table.putWhite(freePlace());
}

// What must hold between two shots: each ball is either on the bed or potted, none is off the
// cloth, and no two overlap.
void expectSoundTable(PlayedTable& table) {
    const auto balls = tableState().balls;
    for (int number = kFirstRed; number <= kBlack; ++number) {
        const bool isOnBed = balls.contains(std::to_string(number));
        EXPECT_NE(isOnBed, table.isPotted(number)) << number;
        // A red may be gone at any time. A colour may be missing only once the yellow or a later
        // colour is the ball on, for until then a potted colour comes back.
        EXPECT_TRUE(isOnBed || isRed(number) || tableState().ballOn >= E_YELLOW_BALL) << number;
    }
    EXPECT_TRUE(balls.contains(std::string(kCueBallName)));
    for (const auto& [name, place] : balls) {
        EXPECT_TRUE(isOnCloth(place, -layout::kCushionDepth)) << name;
        for (const auto& [otherName, other] : balls) {
            // Each pair is looked at once, and no ball is compared with itself.
            if (name >= otherName) continue;
            // Touching balls are 0.9 apart. The 0.005 less allows for the small overlap that a
            // physics step can leave.
            EXPECT_GT(glm::distance(place, other), 0.895F) << name << " in " << otherName;
        }
    }
}

/// SNOOKER_RANDOM_SHOTS sets how many.
TEST(Shots, RandomOnesAllEndWithEveryBallInItsPlace) {
    constexpr int kShotsPerFrame = 10;
    // Whole frames only: 200 shots make 20 of them, and fewer than 10 make none.
    const int frames = soakSize("SNOOKER_RANDOM_SHOTS", 200) / kShotsPerFrame;
    for (int frame = 0; frame < frames && !HasFailure(); ++frame) {
        // Seeded by the frame's number, so the number in the trace is enough to play the same
        // frame again.
        RandomStream random(frame);
        PlayedTable table;
        store().set(keys::CURRENT_CLOTH_TYPE, frame % 2);
        store().set(keys::CuePowerUp, random.integer(0, 3));
        table.breakOff();
        // Two frames in three start from scattered balls. The others play on from the break-off.
        if (frame % 3 != 0) scatter(table, random);

        for (int shot = 0; shot < kShotsPerFrame && !HasFailure(); ++shot) {
            SCOPED_TRACE(fmt::format("frame {} shot {}", frame, shot));
            const int style = random.integer(0, 7);
            if (style > 0 && style < 7) {
                // Styles 1 to 4 are the four spins, 5 and 6 the first two of them as a swerve: (5
                // - 1) % 4 + 1 = 1. Styles 0 and 7 choose nothing.
                table.chooseSpin(static_cast<SPIN>((style - 1) % 4 + 1), style > 4);
            }
            const Vec3 someBall = table.ball(random.integer(kFirstRed, kBlack)).position();
            const float yaw = yawOf(someBall - table.white().position());
            // Every other shot goes within 3 degrees of a ball, so that many of them hit
            // something. The rest go anywhere.
            aimCue(yaw + (shot % 2 == 0 ? random.real(-3, 3) : random.real(0, 360)));
            // Drawing past both ends and clamping makes exactly no power and exactly full power
            // turn up now and then.
            table.shoot(clamp01(random.real(-0.03F, 1.1F)));
            if (tablePhase() == TablePhase::InHand) table.confirmPlacing();
            expectSoundTable(table);
        }
    }
}

}  // namespace
}  // namespace snooker::test
