// The achievements that count the balls of one visit and the reds of one stroke.
#include "shared/achievements.hpp"
#include "support/played_table.hpp"

#include <vector>

namespace snooker::test {
namespace {

using namespace achievements;

/// Struck, and left on the table.
constexpr int kRed = kLastRed;
constexpr std::array kCountedAchievements{TwoPotter, FourPotter, SixPotter, DoubleBlast,
                                          TripleTreat};

struct Stroke {
    int hits;
    std::vector<int> pots;
};

/// Sends the cue ball off a ball, and drops those of the stroke into the pockets one after another
/// while the cue ball still rolls.
void potWhileTheCueBallRolls(PlayedTable& table, const Stroke& stroke) {
    table.clear();
    table.put(stroke.hits, onTable(-6, 2));
    table.putWhite(onTable(-16, 2));
    // A thin contact, after which the cue ball runs on and the struck ball stays on the table.
    constexpr float kThinOffset = 1.4F * layout::kBallRadius;
    table.aimAt(table.ball(stroke.hits).position() + kForward * kThinOffset);
    table.setPower(0.4F);
    table.strike();
    table.wait(1);  // Past the controls' late call, which clears the stroke's count of reds.
    for (std::size_t i = 0; i < stroke.pots.size(); ++i) {
        ASSERT_GT(table.white().get<Body>().speed(), 0) << "a pot earns only while the ball rolls";
        const Vec3 hole =
            atHeight(layout::kPockets[i % layout::kPockets.size()].center, kBallHeight);
        table.put(stroke.pots[i], hole);
        table.frames(3);
    }
    ASSERT_TRUE(table.waitForShotEnd());
    if (std::ranges::count(stroke.pots, stroke.hits) == 0) {
        EXPECT_FALSE(table.isPotted(stroke.hits)) << "the struck ball was to stay on the table";
    }
}

TEST(PotAchievements, TheVisitsPotsAndTheStrokesRedsEarnByTheirCounts) {
    const struct {
        const char* what;
        std::vector<Stroke> strokes;  ///< Of one visit.
        std::vector<int> earned;
    } cases[] = {
        {"one red", {{kRed, {1}}}, {}},
        {"two reds", {{kRed, {1, 2}}}, {TwoPotter, DoubleBlast}},
        {"three reds", {{kRed, {1, 2, 3}}}, {TwoPotter, DoubleBlast, TripleTreat}},
        {"four reds", {{kRed, {1, 2, 3, 4}}}, {TwoPotter, FourPotter, DoubleBlast, TripleTreat}},
        {"five reds", {{kRed, {1, 2, 3, 4, 5}}}, {TwoPotter, FourPotter, DoubleBlast, TripleTreat}},
        {"six reds",
         {{kRed, {1, 2, 3, 4, 5, 6}}},
         {TwoPotter, FourPotter, SixPotter, DoubleBlast, TripleTreat}},
        {"a red, then a colour", {{kRed, {1}}, {kBlack, {kBlack}}}, {TwoPotter}},
    };
    for (const auto& [what, strokes, earned] : cases) {
        SCOPED_TRACE(what);
        PlayedTable table(TableMode::Hotseat);
        table.breakOff();
        for (const Stroke& stroke : strokes) {
            potWhileTheCueBallRolls(table, stroke);
            ASSERT_EQ(tableState().side, 0) << "the visit goes on";
        }
        table.wait(5);  // Each pot's achievements wait for the shot to be judged.
        for (const int achievement : kCountedAchievements) {
            EXPECT_EQ(hasAchievement(achievement), std::ranges::count(earned, achievement) == 1)
                << "achievement " << achievement;
        }
    }
}

}  // namespace
}  // namespace snooker::test
