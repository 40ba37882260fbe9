// Pots, respots, the in-off and ball in hand.
#include "engine/render/camera.hpp"
#include "shared/achievements.hpp"
#include "support/played_table.hpp"
#include "table/free_place.hpp"
#include "table/tags.hpp"

namespace snooker::test {
namespace {

// Takes a colour's number, from kYellow up. The table starts at the yellow, so a red's number
// would give a negative index.
constexpr Vec3 spotOf(int colour) {
    return kColourSpots[colour - kYellow];
}
constexpr DeeArea kDee{layout::kDeeCenter, layout::kDeeRadius};

/// Sends the cue ball into a pocket without touching a ball, and returns as it drops.
void goInOff(PlayedTable& table, float distance = 5, float power = 0.5F) {
    // The ball starts straight out from pocket 3 along kForward, and yaw 180 sends it back along
    // that line. No ball is moved out of the way, so the caller has to leave the line free.
    table.putWhite(pocketPoint(3) + kForward * distance);
    aimCue(180);
    table.setPower(power);
    table.strike();
    // It returns on height, not on the shot's end, so the foul is still to come and a caller can
    // time it from here. A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(table.waitUntil([&] { return table.white().position().y < layout::kBedHeight; }));
}

// Lets a test name a place on the table and send the touch that points at it from the top camera.
Vec2 onScreen(PlayedTable& table, Vec3 point) {
    return table.object("TopCamera").get<Camera>().worldToScreen(point);
}

TEST(Pockets, OneTakesAWholeClearanceAndKeepsTwoRedsInSight) {
    PlayedTable table;
    table.breakOff();
    // A red and a black make 8 points, and fifteen such pairs make 120. The six colours add 2 + 3
    // + 4 + 5 + 6 + 7 = 27, which gives the 147 expected below.
    for (int red = kFirstRed; red <= kLastRed; ++red) {
        table.pot(red);
        table.pot(kBlack);
    }
    int redsInSight = 0;
    for (int red = kFirstRed; red <= kLastRed; ++red) {
        // Each red has been potted by now, so this asks what is drawn, not what is in play.
        redsInSight += table.ball(red).get<Visual>().isEnabled() ? 1 : 0;
    }
    EXPECT_EQ(redsInSight, 2);
    for (int colour = kYellow; colour <= kBlack; ++colour) table.pot(colour);
    EXPECT_EQ(tableState().scores[0], 147);
    EXPECT_EQ(tablePhase(), TablePhase::Over);
}

TEST(Pockets, ABallAlongTheCushionPassesTheMiddleAndDropsInTheCorner) {
    PlayedTable table;
    store().set(keys::mySound, 1);
    table.breakOff();
    table.clear();
    // The gap to the cushion is only 0.01, so the ball runs right along it, past the middle
    // pocket's opening, toward pocket 6.
    table.put(1, onTable(-10, layout::kHalfWidth - layout::kBallRadius - 0.01F));
    table.ball(1).get<Body>().setVelocity({40, 0, 0});
    // Throws away what was heard so far, so that the one sound counted below is the drop.
    table.takeSounds();
    ASSERT_TRUE(table.waitUntil([&] { return table.isPotted(1); }, 5));
    // Being potted is not enough, since the middle pocket would do that too. The place tells which
    // pocket took it.
    EXPECT_LT(glm::distance(table.ball(1).position(), pocketPoint(6)), 2);

    const auto sounds = table.takeSounds();
    ASSERT_EQ(sounds.size(), 1);
    EXPECT_EQ(sounds[0].volume, 1) << "it arrived slowly, so the drop is the soft one";
}

TEST(Pockets, TwoRedsInOneShotAreCountedAndEarnTheirAchievements) {
    PlayedTable table(TableMode::Hotseat);
    table.breakOff();
    table.put(1, pocketPoint(3) + kForward * 8.0F);
    table.put(2, pocketPoint(4) - kForward * 6.0F);
    table.putWhite(pocketPoint(3) + kForward * 11.0F);
    aimCue(180);
    table.setPower(0.5F);
    table.strike();
    table.wait(1);  // Past the controls' late call, which clears the shot's count.
    table.put(3, pocketPoint(4) - kForward * 3.0F);
    // Both reds run along +z into pocket 4, red 3 from 3 away and red 2 from 6. They drop in the
    // same stroke but after the count was cleared, so these two earn the achievement, while
    // PotCount also holds red 1.
    for (const int red : {2, 3}) table.ball(red).get<Body>().setVelocity({0, 0, 20});
    ASSERT_TRUE(table.waitForShotEnd());
    EXPECT_EQ(store().get(keys::PotCount), 3);
    // The award is not there yet when the shot ends. It must come within the four seconds waited
    // next.
    EXPECT_FALSE(hasAchievement(achievements::DoubleBlast));
    table.wait(4);
    EXPECT_TRUE(hasAchievement(achievements::DoubleBlast));
}

TEST(Pockets, OtherVolumesDriveABallOnOrTakeItOffTheTable) {
    const struct {
        std::string_view tag;
        bool isTrigger;
        bool isTakenOff;
        float speedAcross;
    } cases[] = {{tags::kForcePocket, true, false, 50},
                 {tags::kClampDown, false, false, 0},
                 {tags::kBottom, true, true, 0},
                 {tags::kGround, false, true, 0}};
    for (const auto& [tag, isTrigger, isTakenOff, speedAcross] : cases) {
        PlayedTable table;
        table.breakOff();
        Object& volume = table.white().scene().add("Volume", spotOf(kBlue) + kRight * 1.3F);
        volume.tag = tag;
        volume.add<BoxCollider>(Vec3(1)).isTrigger = isTrigger;
        Body& blue = table.ball(kBlue).get<Body>();
        blue.setVelocity({10, 0, 0});
        table.frames(4);
        // The blue came in at 10 along x. With a tolerance of 2 that speed has to be gone in each
        // case, also where the volume drives the ball across at 50.
        EXPECT_LT(glm::distance(blue.velocity(), kForward * speedAcross), 2) << tag;

        // Reset() puts a ball that is in play back on its spot, but must not bring back one that
        // was taken off. The blue is listed under its number, "19".
        table.ball(kBlue).get<Ball>().Reset();
        EXPECT_EQ(tableState().balls.contains("19"), !isTakenOff) << tag;
    }
}

TEST(Pockets, ABallThatLeavesTheTableIsOutOfPlayForTheRestOfTheFrame) {
    const struct {
        const char* where;
        Vec3 place;
    } cases[] = {{"past the surround", onTable(layout::kHalfLength + 5, 3)},
                 {"over the walls", atHeight(onTable(-5, 2), 14)},
                 {"far from the table", onTable(0, layout::kHalfWidth + 60)}};
    for (const auto& [where, place] : cases) {
        PlayedTable table;
        table.breakOff();
        table.put(kBlue, place);
        table.wait(2);
        const Object& blue = table.ball(kBlue);
        EXPECT_TRUE(blue.get<Body>().isKinematic()) << where;
        EXPECT_FALSE(blue.get<Visual>().isEnabled()) << where;

        table.pot(kPink);  // A shot ends, and the pink is put back on its spot, but not the blue.
        EXPECT_TRUE(tableState().balls.contains("20")) << where;
        EXPECT_FALSE(tableState().balls.contains("19")) << where;
        EXPECT_FALSE(blue.get<Visual>().isEnabled()) << where;
    }
}

TEST(Respot, AColourNeverLandsInAnotherBall) {
    // A blocked colour moves along x until it is 0.92 from the ball in its way: a red at 0.5 gives
    // 1.42. Near the cue ball it goes to 1.5, and if a red lies there, on to 1.5 + 0.92 = 2.42.
    // Reds 1.3 apart leave no gap for a ball between them, so the black turns to the other side,
    // to -0.92.
    const struct {
        const char* what;
        int colour;
        std::vector<float> reds;  ///< Along x from the spot.
        std::optional<float> white;
        float expected;
    } cases[] = {
        {"a free spot", kBlue, {1}, {}, 0},
        {"a red on it", kBlue, {0}, {}, 0.92F},
        {"toward +x first", kBlue, {0.5F}, {}, 1.42F},
        {"the cue ball near it", kBlue, {}, -1.2F, 1.5F},
        {"a red where it makes way to", kBlue, {1.5F}, 0, 2.42F},
        {"no room up to the cushion", kBlack, {0, 1.3F, 2.6F, 3.9F}, {}, -0.92F},
    };
    PlayedTable table;
    table.breakOff();
    table.shoot(0);
    for (const auto& [what, colour, reds, white, expected] : cases) {
        table.clear();
        const Vec3 spot = spotOf(colour);
        for (int i = 0; i < std::ssize(reds); ++i) table.put(i + 1, spot + kRight * reds[i]);
        // Without a place of its own in the case, the cue ball is parked far from both spots,
        // where it cannot sway the result.
        table.putWhite(white ? spot + kRight * *white : onTable(-20, 5));
        // The colour starts away from its spot, so that finding it there shows that Reset() moved
        // it.
        table.put(colour, onTable(0, 8));
        table.ball(colour).get<Ball>().Reset();
        EXPECT_LT(glm::distance(table.ball(colour).position(), spot + kRight * expected), 0.03F)
            << what;
    }
}

TEST(InOff, AShotCannotEndBetweenTheDropAndItsFoul) {
    // The ball creeps in, so that it has all but rested when it drops.
    for (const float power : {0.04F, 0.5F}) {
        PlayedTable table(TableMode::Computer);
        table.breakOff();
        goInOff(table, 1.9F, power);
        const double drop = gameClock().time();
        ASSERT_TRUE(table.waitForShotEnd());
        // Both powers must give the same 2.65 seconds. The wait therefore runs from the drop, not
        // from when the ball would have come to rest.
        EXPECT_NEAR(gameClock().time() - drop, 2.65, 0.1) << power;
        EXPECT_EQ(tableState().scores, (std::array{0, 4}));
        EXPECT_EQ(tableState().side, 1);
        EXPECT_EQ(table.white().position(), table.object(names::kCueBallSpot).position());
        EXPECT_TRUE(hasAchievement(achievements::FreeBall));
    }
}

TEST(InOff, TheCueBallComesBackInsideTheDClearOfEveryBall) {
    PlayedTable table(TableMode::Computer);
    table.breakOff();
    // The whole row of its spot is taken.
    const Vec3 spot = table.object(names::kCueBallSpot).position();
    // The reds stand at -2.4, -1.2, 0, 1.2 and 2.4 from the spot. Halfway between two of them is
    // 0.6 from each, less than a ball's width of 0.9, so the cue ball has to leave the row.
    for (int red = 1; red <= 5; ++red) table.put(red, spot + kRight * (1.2F * (red - 3)));
    // A copy, taken before the shot. With only the cue ball's entry replaced it must equal the
    // state afterwards, which shows that no other ball was moved to make room.
    auto before = tableState().balls;
    goInOff(table);
    ASSERT_TRUE(table.waitForShotEnd());

    EXPECT_TRUE(kDee.contains(table.white().position()));
    EXPECT_LT(glm::distance(table.white().position(), spot), 1);
    before["white"] = table.white().position();
    EXPECT_EQ(tableState().balls, before);
}

TEST(BallInHand, FollowsADragInsideTheDAndSlidesRoundOtherBalls) {
    PlayedTable table(TableMode::Hotseat);
    table.breakOff();
    const Vec3 red = atHeight(layout::kDeeCenter + Vec3(-2.4F, 0, 1), kBallHeight);
    table.put(1, red);
    goInOff(table);
    ASSERT_TRUE(table.waitForShotEnd());
    ASSERT_EQ(tablePhase(), TablePhase::InHand);
    table.wait(1);

    const Vec3 start = table.white().position();
    table.post(TouchEvent{TouchEvent::Kind::Down, onScreen(table, start)});
    // The pointer is drawn 9 along kForward in steps of 0.1, and after each step the ball must be
    // inside the D and clear of the red.
    for (float along = 0; along < 9; along += 0.1F) {
        const Vec3 pointer = start + kForward * along;
        table.post(TouchEvent{TouchEvent::Kind::Move, onScreen(table, pointer)});
        const Vec3 white = table.white().position();
        ASSERT_TRUE(kDee.contains(white)) << along;
        ASSERT_GE(glm::distance(white, red), 0.9F) << along;
        // Adding 0.1 over and over does not give exactly 4, so the step nearest to it is taken.
        // There the ball must be close under the pointer.
        if (std::abs(along - 4) < 0.05F) {
            EXPECT_LT(glm::distance(white, pointer), 0.2F);
        }
    }
    table.post(TouchEvent{TouchEvent::Kind::Up, {0, 0}});
    EXPECT_EQ(table.ball(1).position(), red);

    // It makes way for a ball that still rolls, which goes straight on.
    table.put(2, table.white().position() - kRight * 3.0F);
    table.ball(2).get<Body>().setVelocity({8, 0, 0});
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        table.frames();
        ASSERT_GE(glm::distance(table.white().position(), table.ball(2).position()), 0.9F);
    }
    EXPECT_GT(table.ball(2).get<Body>().velocity().x, 1);
    // Exactly zero, because the slightest touch off centre would have given the rolling ball some
    // speed across.
    EXPECT_EQ(table.ball(2).get<Body>().velocity().z, 0);

    table.confirmPlacing();
    EXPECT_EQ(tableState().scores, (std::array{0, 4}));
    EXPECT_EQ(tableState().side, 1);
    goInOff(table);  // Its height was frozen, and a pocket must free it again.
}

}  // namespace
}  // namespace snooker::test
