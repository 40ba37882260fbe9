/*
 * These tests run aiming prototypes in small bench scenes: each builds a BenchGame by name, moves
 * named objects or plays taps, drags and keys, then compares directions, angles and line lengths
 * with values worked out from the table's geometry. Positions set by one step stay in force for
 * the next, so the statements of a test cannot be reordered freely.
 */
#include "devtests/aim_prototypes.hpp"
#include "devtests/bench_game.hpp"
#include "devtests/opponent_prototypes.hpp"
#include "engine/render/camera.hpp"
#include "support/played_table.hpp"

namespace snooker::test {
namespace {

TEST(PotSearch, TakesTheFirstFreePotAndNotTheBest) {
    BenchGame game("PotSearch");
    auto& search = game.object("Search").get<_AI_HardMode>();
    const Vec3 own = search.object().position();
    game.place("Red 1", onTable(18, 2));
    // Red 2 stands on the straight line from the searching object to pocket point 5, yet the
    // search still settles on Red 1.
    game.place("Red 2", lerp(own, pocketPoint(5), 0.8F));
    EXPECT_EQ(search.getAngleDirection(), onTable(18, 2) - own);
    EXPECT_EQ(search.TargetPoint()->name, "Pocket6");

    // Pink halfway between Red 1 and pocket point 6 blocks that pot, so the next search has to
    // pass on to Red 2.
    game.place("Pink", lerp(onTable(18, 2), pocketPoint(6), 0.5F));
    search.getAngleDirection();
    EXPECT_EQ(search.TargetBall()->name, "Red 2");
    EXPECT_NEAR(search.maxPossibleAngle, 179, 0.1F);

    game.place("White", onTable(-20, 0));
    EXPECT_EQ(search.getAngleDirection(), kZero) << "its cast must meet the cue ball";
    EXPECT_EQ(search.getColorBallAngle(), game.object("Pink").position());
}

TEST(PotSearch, ADragCarriesTheCueBallToItsNearestBall) {
    BenchGame game("PotSearch");
    const Vec2 byTheBlack(game.object("Main Camera").get<Camera>().worldToScreen(onTable(24, 2)));
    game.drag({500, 300}, byTheBlack);
    EXPECT_LT(glm::distance(game.object("White").position(), onTable(24, 2)), 0.01F);
    auto& finder = game.object("White").get<_BallFunctionality>();
    EXPECT_EQ(finder.FindNerestBall(), &game.object("Black"));

    // With no object left that carries the ball tag, the finder must still give the answer it gave
    // before.
    for (const auto& ball : findAllWithTag("ball")) ball->tag.clear();
    EXPECT_EQ(finder.FindNerestBall(), &game.object("Black"));
}

TEST(PointerAim, TheArcsEndAtTheirLimits) {
    BenchGame game("PointerAim");
    // One second of holding is enough to reach each limit. At -0.85 Yellow's x is 20 * cos(-0.85),
    // about 13.2, and Blue's is 6.5 * sin(-0.85), about -4.88.
    for (const auto& [key, angle] : {std::pair{"right", -0.85F}, {"a", -2.15F}}) {
        game.hold(key, 1);
        EXPECT_NEAR(game.object("Yellow").position().x, 20 * std::cos(angle), 1e-3F);
        EXPECT_NEAR(game.object("Blue").position().x, 6.5F * std::sin(angle), 1e-3F);
        EXPECT_NEAR(game.lineFrom("Blue"), game.gap("Blue", "Red") - 0.45F, 1e-2F);
    }
}

TEST(PointerAim, ThePointersProjectionTurnsTheCueAndTheRayUntilItIsLocked) {
    BenchGame game("PointerAim");
    game.tap({640, 360});
    EXPECT_NEAR(game.object("White").euler().y, 280, 0.01F);
    EXPECT_NEAR(game.object("Spine").euler().y, 157.5F, 0.01F);
    // After this key the second tap still turns White, from 280 to 10 degrees, while Spine must
    // keep its 157.5.
    game.hit("b");
    game.tap({960, 40});
    EXPECT_NEAR(game.object("White").euler().y, 10, 0.01F);
    EXPECT_NEAR(game.object("Spine").euler().y, 157.5F, 0.01F);
    EXPECT_GT(game.lineFrom("Spine"), 1);
    EXPECT_NEAR(game.lineFrom("Spine"), game.gap("Spine", "GhostBall"), 1e-3F);
}

}  // namespace
}  // namespace snooker::test
