// The aiming components that only development scenes carry.
#include "engine/render/camera.hpp"
#include "engine/render/line.hpp"
#include "support/played_table.hpp"
#include "table/swerve_aids.hpp"

namespace snooker::test {
namespace {

// Measured along z, the direction across the table.
float across(PlayedGame& game, std::string_view name, std::string_view from) {
    return game.object(name).position().z - game.object(from).position().z;
}

// A gap is the distance between the centres of a lane's ghost and red. The long drag turns the
// whites off their reds, which shows as a wider gap and as an arrow sunk far below the table.
TEST(GhostBalls, EachPlacerFindsItsRedUntilADragTurnsItAway) {
    PlayedGame game("GhostBalls");
    game.frames(5);
    const auto gap = [&game](int lane) {
        return glm::distance(game.object(fmt::format("Ghost {}", lane)).position(),
                             game.object(fmt::format("Red {}", lane)).position());
    };
    EXPECT_NEAR(gap(1), 0.95F, 0.01F);
    EXPECT_NEAR(gap(2), 0.22F, 0.03F);
    EXPECT_NEAR(gap(3), 0.4F, 0.01F);
    EXPECT_NEAR(game.object("Circle").position().y, kLineHeight, 1e-4F);
    EXPECT_GT(across(game, "Arrow", "Red 1"), 3) << "the red is struck on its right";

    game.drag({400, 300}, {900, 300});
    game.wait(3);
    EXPECT_NEAR(game.object("White 1").euler().y, 90 + 13.75F, 0.2F);
    EXPECT_NEAR(game.object("White 3").euler().y, 90 + 2.5F, 0.2F);
    EXPECT_GT(gap(1), 5);
    EXPECT_LT(game.object("Arrow").position().y, -50);
}

// The bend is read as the sideways shift of each lane's middle point. The steps build on one
// another: the amount left by the swipe is what the key and the button then apply to the second
// lane.
TEST(SwerveLines, BendBySwipesKeysAndPower) {
    PlayedGame game("SwerveLines");
    game.frames(5);
    EXPECT_NEAR(across(game, "Middle 1", "White 1"), -1.5F, 0.01F);
    game.drag({600, 100}, {600, 600}, 30);
    const float amount = _LocalPosition::SwarveAmt;
    EXPECT_NEAR(amount, 2.5F, 0.1F);
    EXPECT_NEAR(across(game, "Middle 1", "White 1"), amount, 0.01F);

    game.post(KeyEvent{"r", true});
    game.post(KeyEvent{"r", false});
    // Half the amount, to the other side: about -1.25 after a swipe worth 2.5.
    EXPECT_NEAR(across(game, "Middle 2", "White 2"), -amount / 2, 0.01F);
    game.press("setLeftSwerve");
    game.frames();
    EXPECT_NEAR(across(game, "Middle 2", "White 2"), amount, 0.01F);
    const auto& points = game.object("Vector curv").get<Line>().points();
    EXPECT_NEAR(points[8].z - points[0].z, amount, 0.1F);

    game.slide("PowerSlider", 1);
    game.frames(2);
    // At full power the shift is 14 * sin(20°), about 4.79.
    EXPECT_NEAR(across(game, "Middle 3", "White 3"), 14 * std::sin(toRadians(20)), 0.01F);
}

// This scene is not one of PlayedTable's, so a TablePlayer is set on a plain PlayedGame.
// breakOff() takes the break only if the question is shown.
TEST(TableExtras, TheBenderTurnsWithThePowerAndTheCloseUpStandsBehindTheBall) {
    PlayedGame game("TableExtras");
    TablePlayer table(game);
    table.breakOff();
    game.press("setCurveDirection", static_cast<int>(SPIN::leftspin));
    game.frames(2);
    EXPECT_NEAR(game.object("Bender").localEuler().y, 8, 0.01F);
    EXPECT_EQ(game.object("Black halo").position(), table.ball(kBlack).position());

    game.press("ToggleCam");
    game.frames(2);
    const auto& closeUp = game.object("SpinCamera").get<Camera>();
    EXPECT_TRUE(closeUp.isEnabled());
    // The close-up is centred on the cue ball, to within a pixel sideways.
    EXPECT_NEAR(closeUp.worldToScreen(table.white().position()).x, 640, 1);
}

}  // namespace
}  // namespace snooker::test
