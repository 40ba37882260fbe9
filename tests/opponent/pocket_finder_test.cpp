/*
 * Runs a real table to check that the search turns the cue towards a pot whose angle is wide
 * enough, and otherwise straight at the ball.
 */
#include "opponent/pocket_finder.hpp"

#include "support/played_table.hpp"

namespace snooker::test {
namespace {

TEST(PocketFinder, AimsAPotThatIsWideEnoughAndOtherwiseAtTheBall) {
    PlayedGame game("PocketFinder");
    TablePlayer table(game);
    game.wait(1);
    table.putWhite(onTable(-6, 4));
    const Vec3 blue = table.ball(kBlue).position();
    auto& finder = table.white().get<_Substitute_iq>();
    const auto missesBy = [&](Vec3 point) {
        game.wait(1);
        return angleBetween(findCueBall().cuehelp->forward(), point - table.white().position());
    };

    // The middle pocket comes first, at 124 degrees.
    game.press("findSuitablePocket", std::string("19"));
    // The cue ball must arrive one unit behind the blue, in line with the pocket.
    EXPECT_LT(missesBy(blue + normalized(blue - pocketPoint(3))), 0.1F);
    EXPECT_NEAR(finder.maxPossibleAngle, 122.7F, 0.1F);

    // No pocket here offers 179 degrees, so the aim falls back to the ball.
    finder.maxPossibleAngle = 179;
    game.press("findSuitablePocket", std::string("19"));
    EXPECT_LT(missesBy(blue), 0.1F);

    // An unknown name leaves the aim alone.
    finder.findSuitablePocket("no such ball");
    EXPECT_LT(missesBy(blue), 0.1F);
}

}  // namespace
}  // namespace snooker::test
