/*
 * Runs the debugging aids in their scenes and judges them by what they leave: strokes and spheres
 * in the debug view, log lines, and text on the screen. Taking the log empties it, so each check
 * sees only what came since the one before. The order of calls in a test is therefore part of its
 * meaning.
 */
#include "devtests/bench_game.hpp"
#include "devtests/console_tests.hpp"
#include "devtests/debug_markers.hpp"
#include "engine/core/world.hpp"
#include "support/played_table.hpp"

#include <fmt/format.h>

#include <sstream>

namespace snooker::test {
namespace {

using testing::ElementsAre;

TEST(DebugRays, TheShortRayEndsAtItsReachAndTheOthersLog) {
    BenchGame game("DebugRays");
    game.tap({640, 300});
    EXPECT_NEAR(game.lineFrom("_distRay"), game.gap("_distRay", "Red") - 0.45F, 0.2F);
    game.wait(2.5);
    EXPECT_EQ(game.lineFrom("_distRay"), 0);
    EXPECT_EQ(DebugView::drawing()->spheres.size(), 4U);
    EXPECT_THAT(game.logged(), ElementsAre("Green", "hi"));
}

TEST(DebugRays, TheViewsLinesNeedAMaterial) {
    BenchGame game("DebugRays");
    const auto linesInView = [] {
        return std::ranges::count(DebugView::drawing()->strokes, true, &DebugView::Stroke::inView);
    };
    game.post(KeyEvent{"l", true});
    EXPECT_EQ(linesInView(), 4);
    // Without its material the component must draw nothing and say so in the log instead.
    findComponent<ExampleClass>()->mat = {};
    game.frames();
    EXPECT_EQ(linesInView(), 0);
    EXPECT_EQ(game.takeLog().at(0).text, "Please Assign a material on the inspector");
}

TEST(ConsoleTests, SixDistinctPostsRunFromNoughtToTen) {
    BenchGame game("ConsoleTests");
    for (int draw = 0; draw < 10; ++draw) {
        const std::vector<std::string> lines = game.logged();
        const auto first = std::ranges::find(lines, "the fenceposts are at...");
        // The header and the four lines after it are read below. A missing header gives a distance
        // of 0 and stops the test here.
        ASSERT_GE(lines.end() - first, 5);
        std::istringstream gaps(first[3]);
        std::vector<int> posts{0};
        // The posts are the running sum of the gaps: 1 2 3 1 3 gives 0 1 3 6 7 10. Gaps above 0
        // make the posts distinct.
        for (int gap = 0; gaps >> gap; posts.push_back(posts.back() + gap)) EXPECT_GT(gap, 0);
        EXPECT_EQ(posts.size(), 6U);
        EXPECT_EQ(posts.back(), 10);
        EXPECT_EQ(first[1], fmt::format("{}", fmt::join(posts, " ")));
        EXPECT_EQ(first[4], std::string(44, '='));
        game.hit("r");
    }
}

TEST(ConsoleTests, TheScoresAreLoggedInEveryFrameAndCountedOnTheScreen) {
    BenchGame game("ConsoleTests");
    // Drops what was logged so far, so that the next check sees a single frame's five scores.
    game.logged();
    store().set(keys::P[4], 77);
    game.frames();
    EXPECT_THAT(game.logged(), ElementsAre("0", "0", "0", "0", "77"));
    game.frames(3);
    EXPECT_TRUE(game.shows("77   (×"));
    EXPECT_TRUE(game.shows("Player Won the match"));
}

TEST(ConsoleTests, AMatchIsWonByMoreThanHalfOfItsFrames) {
    BenchGame game("BallForces");
    struct Match {
        int played, player, computer;
        std::vector<std::string> verdict;
    };
    // Of 4 frames, 3 decide the match and 2 each do not. The components of earlier rows stay on
    // the gate, so the rows with no verdict also show that an old one is not logged again.
    for (const Match& match :
         {Match{4, 1, 3, {"AI won the match"}}, {2, 3, 0, {}}, {4, 2, 2, {}}}) {
        auto& test = game.object("Gate").add<DemoFrameTest>();
        test.PlayedFrame = match.played;
        test.playerFrame = match.player;
        test.AIFrame = match.computer;
        game.frames();
        EXPECT_EQ(game.logged(), match.verdict);
    }
}

TEST(DebugOverlays, CountTheRedsPotted) {
    PlayedGame game("DebugOverlays");
    TablePlayer table(game);
    table.breakOff();
    EXPECT_TRUE(game.shows("Red: 0"));
    table.pot(kFirstRed);
    EXPECT_TRUE(game.shows("Red: 1"));
}

}  // namespace
}  // namespace snooker::test
